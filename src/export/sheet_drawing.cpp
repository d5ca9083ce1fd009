#include "export/sheet_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qx {
namespace {

constexpr double kGridLineWidth = 0.5;
constexpr double kGridLineGrey = 0.75;
constexpr double kFrameWidth = 1.5;
constexpr double kFillGrey = 0.72;     // the fill letters of the key
constexpr double kLabelGrey = 0.35;    // the key's column and row numbers
constexpr double kStrokeShare = 0.72;  // key stroke width in cell sizes
constexpr double kStrokeAlpha = 0.4;
// A stroke's outline, in its own hue darkened so that a greyscale copy
// shows it: its width in cell sizes, at least kLeastOutline points.
constexpr double kOutlineShare = 0.05;
constexpr double kLeastOutline = 0.75;
constexpr double kOutlineShade = 0.45;
// The ring about each letter of a hidden message on the key: its radius
// and its line in cell sizes, the line at least kLeastOutline points.
constexpr double kRingShare = 0.42;
constexpr double kRingLineShare = 0.07;
constexpr Rgb kRingColour{0.7, 0.05, 0.1};
// The grey key's strokes: a light band, outlined in a dark grey.
constexpr double kGreyStroke = 0.85;
constexpr double kGreyOutline = 0.4;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb grey(double level) { return {level, level, level}; }

// Colour k of a sequence whose neighbours differ clearly in hue: the hue
// steps by the golden ratio, so no two words of a puzzle look alike.
Rgb strokeColour(int k) {
  const double hue = std::fmod(k * 0.618033988749895, 1.0) * 6;
  const double s = 0.85, v = 0.9;
  const double f = hue - std::floor(hue);
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (static_cast<int>(hue)) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

// The glyphs of a UTF-8 text, each at size 1 from the text's origin.
std::vector<PlacedGlyph> shaped(const std::string& text, bool bold) {
  std::vector<PlacedGlyph> glyphs;
  double pen = 0;
  for (const SheetGlyph* g : sheetGlyphs(bold, text)) {
    glyphs.push_back({g, {pen, 0}});
    pen += g->advance;
  }
  return glyphs;
}

// Texts in one type and colour, gathered to be drawn in one run: a PDF
// then holds one run of text where it would hold hundreds.
class RunMaker {
 public:
  RunMaker(bool bold, double size, Rgb colour) : run_{bold, size, colour, {}} {}

  // Adds a text starting at (x, y) on its baseline.
  void add(const std::string& text, double x, double y) { place(shaped(text, run_.bold), x, y); }
  // Adds a text whose ink is centred on x, its capitals centred on y.
  void addCentred(const std::string& text, double x, double y) {
    const std::vector<PlacedGlyph> glyphs = shaped(text, run_.bold);
    double left = 0, right = 0;
    bool inked = false;
    for (const PlacedGlyph& g : glyphs) {
      if (g.glyph->inkLeft == g.glyph->inkRight) continue;  // a blank moves the pen and has no ink
      left = inked ? std::min(left, g.at.x + g.glyph->inkLeft) : g.at.x + g.glyph->inkLeft;
      right = inked ? std::max(right, g.at.x + g.glyph->inkRight) : g.at.x + g.glyph->inkRight;
      inked = true;
    }
    place(glyphs, x - run_.size * (left + right) / 2, y + kCapHeight * run_.size / 2);
  }
  GlyphRun made() && { return std::move(run_); }

 private:
  void place(const std::vector<PlacedGlyph>& glyphs, double x, double y) {
    for (const PlacedGlyph& g : glyphs) run_.glyphs.push_back({g.glyph, {x + run_.size * g.at.x, y}});
  }

  GlyphRun run_;
};

void moveTo(Path& path, Point to) { path.push_back({PathStep::move, to}); }
void lineTo(Path& path, Point to) { path.push_back({PathStep::line, to}); }

// A quarter of the circle of `radius` about c, from the path's end at
// `angle` on through a right angle the way `turn` (+1 or -1) says: the one
// cubic curve that draws it within 0.03 % of its radius, the same at every
// size.
void quarterArc(Path& path, Point c, double radius, double angle, int turn) {
  const double end = angle + turn * M_PI / 2;
  const double handle = radius * 4.0 / 3.0 * std::tan(M_PI / 8);
  const Point to{c.x + radius * std::cos(end), c.y + radius * std::sin(end)};
  path.push_back({PathStep::curve,
                  to,
                  {c.x + radius * std::cos(angle) - turn * handle * std::sin(angle),
                   c.y + radius * std::sin(angle) + turn * handle * std::cos(angle)},
                  {to.x + turn * handle * std::sin(end), to.y - turn * handle * std::cos(end)}});
}

// The outline of a key stroke: round ends about the first and last cells'
// centres, as wide as the stroke.
Path strokeOutline(Point from, Point to, double radius) {
  const double angle = std::atan2(to.y - from.y, to.x - from.x);
  const double side = angle - M_PI / 2;
  Path path;
  moveTo(path, {to.x + radius * std::cos(side), to.y + radius * std::sin(side)});
  quarterArc(path, to, radius, side, 1);
  quarterArc(path, to, radius, angle, 1);
  lineTo(path, {from.x - radius * std::cos(side), from.y - radius * std::sin(side)});
  quarterArc(path, from, radius, side + M_PI, 1);
  quarterArc(path, from, radius, angle + M_PI, 1);
  path.push_back({PathStep::close});
  return path;
}

// A circle of `radius` about c, from its rightmost point clockwise.
Path circle(Point c, double radius) {
  Path path;
  moveTo(path, {c.x + radius, c.y});
  for (int quarter = 0; quarter < 4; ++quarter) quarterArc(path, c, radius, quarter * M_PI / 2, 1);
  path.push_back({PathStep::close});
  return path;
}

// Whether (col, row) from 1 is one of the grid's cells: inside it and, in
// a shaped grid, inside the shape.
bool isCell(const Puzzle& p, int col, int row) {
  return p.grid.inside(col, row) && p.grid.at(col, row) != engine::kNoCell;
}

// The lines between the grid's cells: for each column and row boundary,
// one line along each run of cells on both sides of it.
Path gridLines(const Puzzle& p, const SheetLayout& l) {
  Path lines;
  const auto corner = [&](int col, int row) {
    return Point{l.gridLeft + col * l.cell, l.gridTop + row * l.cell};
  };
  for (int c = 1; c < p.grid.cols(); ++c)
    for (int r = 1; r <= p.grid.rows(); ++r) {
      if (!isCell(p, c, r) || !isCell(p, c + 1, r)) continue;
      const int first = r;
      while (r < p.grid.rows() && isCell(p, c, r + 1) && isCell(p, c + 1, r + 1)) ++r;
      moveTo(lines, corner(c, first - 1));
      lineTo(lines, corner(c, r));
    }
  for (int r = 1; r < p.grid.rows(); ++r)
    for (int c = 1; c <= p.grid.cols(); ++c) {
      if (!isCell(p, c, r) || !isCell(p, c, r + 1)) continue;
      const int first = c;
      while (c < p.grid.cols() && isCell(p, c + 1, r) && isCell(p, c + 1, r + 1)) ++c;
      moveTo(lines, corner(first - 1, r));
      lineTo(lines, corner(c, r));
    }
  return lines;
}

// The frame about the cells: each outline traced clockwise from its top
// left corner, a corner wherever it turns; a rectangle's four corners.
Path frameOf(const Puzzle& p, const SheetLayout& l) {
  // The edges between a cell and no cell, each from corner to corner
  // (column, row from 0) with the cell on its right: by their start, the
  // steps across, down, back and up.
  constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  const int cols = p.grid.cols(), rows = p.grid.rows();
  const auto at = [&](int col, int row, int step) {
    return static_cast<size_t>(((row * (cols + 1)) + col) * 4 + step);
  };
  std::vector<bool> edge(static_cast<size_t>((cols + 1) * (rows + 1) * 4), false);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      if (!isCell(p, c, r)) continue;
      if (!isCell(p, c, r - 1)) edge[at(c - 1, r - 1, 0)] = true;
      if (!isCell(p, c + 1, r)) edge[at(c, r - 1, 1)] = true;
      if (!isCell(p, c, r + 1)) edge[at(c, r, 2)] = true;
      if (!isCell(p, c - 1, r)) edge[at(c - 1, r, 3)] = true;
    }
  const auto corner = [&](int col, int row) {
    return Point{l.gridLeft + col * l.cell, l.gridTop + row * l.cell};
  };
  Path frame;
  for (int row = 0; row <= rows; ++row)
    for (int col = 0; col <= cols; ++col) {
      if (!edge[at(col, row, 0)]) continue;
      // Where two outlines touch at a corner, the one turning right keeps
      // to its own cells.
      int c = col, r = row, step = 0;
      moveTo(frame, corner(c, r));
      for (;;) {
        edge[at(c, r, step)] = false;
        c += kSteps[step][0];
        r += kSteps[step][1];
        if (c == col && r == row) break;
        int next = step;
        for (const int turn : {1, 0, 3})
          if (edge[at(c, r, (step + turn) % 4)]) {
            next = (step + turn) % 4;
            break;
          }
        if (next != step) lineTo(frame, corner(c, r));
        step = next;
      }
      frame.push_back({PathStep::close});
    }
  return frame;
}

// Each hidden word as a translucent stroke (a grey key's: opaque grey);
// the outlines go over every stroke, so a crossing word never hides one.
void addKeyStrokes(std::vector<SheetMark>& marks, const Puzzle& p, const SheetLayout& l) {
  const std::vector<PlacedEntry> listed = listedPlacements(p);
  const auto ends = [&](const PlacedEntry& w) {
    const engine::DirectionInfo& step = engine::info(w.start.direction);
    const int last = static_cast<int>(p.entryOf(w).letters.size()) - 1;
    return std::array<Point, 2>{l.centreOf(w.start.col, w.start.row),
                                l.centreOf(w.start.col + last * step.dc, w.start.row + last * step.dr)};
  };
  for (size_t k = 0; k < listed.size(); ++k) {
    const auto [from, to] = ends(listed[k]);
    Path line;
    moveTo(line, from);
    lineTo(line, to);
    marks.push_back(StrokedPath{std::move(line), kStrokeShare * l.cell, true,
                                l.greyKey ? grey(kGreyStroke) : strokeColour(static_cast<int>(k)),
                                l.greyKey ? 1 : kStrokeAlpha});
  }
  const double outlineWidth = std::max(kLeastOutline, kOutlineShare * l.cell);
  for (size_t k = 0; k < listed.size(); ++k) {
    const auto [from, to] = ends(listed[k]);
    const Rgb c = strokeColour(static_cast<int>(k));
    marks.push_back(StrokedPath{
        strokeOutline(from, to, kStrokeShare * l.cell / 2), outlineWidth, false,
        l.greyKey ? grey(kGreyOutline) : Rgb{kOutlineShade * c.r, kOutlineShade * c.g, kOutlineShade * c.b}});
  }
}

// The key's column numbers above the grid and row numbers at its left.
GlyphRun gridNumbers(const Puzzle& p, const SheetLayout& l) {
  RunMaker numbers(false, l.labelSize, grey(kLabelGrey));
  for (int c = 1; c <= p.grid.cols(); ++c)
    numbers.addCentred(std::to_string(c), l.centreOf(c, 1).x, l.gridTop - l.cell / 2);
  for (int r = 1; r <= p.grid.rows(); ++r)
    numbers.addCentred(std::to_string(r), l.gridLeft - l.cell / 2, l.centreOf(1, r).y);
  return std::move(numbers).made();
}

void addGrid(std::vector<SheetMark>& marks, const Puzzle& p, const SheetLayout& l) {
  marks.push_back(StrokedPath{gridLines(p, l), kGridLineWidth, false, grey(kGridLineGrey)});

  if (l.keyPage) {
    addKeyStrokes(marks, p, l);
    if (l.labelSize > 0) marks.push_back(gridNumbers(p, l));
  }

  // The letters: the hidden words' in black, the key's fill letters in
  // grey, and a hidden message's on the key in black, each in a ring.
  const std::vector<std::vector<bool>> fill = fillCells(p);
  const double letterSize = kLetterShare * l.cell;
  RunMaker black(false, letterSize, kBlack), fillGrey(false, letterSize, grey(kFillGrey));
  Path rings;
  for (int r = 1; r <= p.grid.rows(); ++r) {
    for (int c = 1; c <= p.grid.cols(); ++c) {
      if (!isCell(p, c, r)) continue;
      const Point centre = l.centreOf(c, r);
      const bool free = l.keyPage && fill[r - 1][c - 1];
      if (free && p.message)
        for (const PathStep& step : circle(centre, kRingShare * l.cell)) rings.push_back(step);
      (free && !p.message ? fillGrey : black)
          .addCentred(shownLetter(p.grid.at(c, r), l.lowercase), centre.x, centre.y);
    }
  }
  if (!rings.empty())
    marks.push_back(
        StrokedPath{std::move(rings), std::max(kLeastOutline, kRingLineShare * l.cell), false, kRingColour});
  marks.push_back(std::move(black).made());
  marks.push_back(std::move(fillGrey).made());

  marks.push_back(StrokedPath{frameOf(p, l), kFrameWidth, false, kBlack});
}

}  // namespace

GlyphRun lineRun(const SheetLine& line) {
  RunMaker run(line.bold, line.size, kBlack);
  run.add(line.text, line.left, line.baseline);
  return std::move(run).made();
}

std::vector<SheetMark> sheetMarks(const Puzzle& p, const SheetLayout& l) {
  std::vector<SheetMark> marks;
  for (const SheetLine& line : l.above) marks.push_back(lineRun(line));
  addGrid(marks, p, l);
  marks.push_back(lineRun(l.list.heading));
  RunMaker entries(false, l.list.size, kBlack);
  for (int i = 0; i < static_cast<int>(l.list.entries.size()); ++i) {
    const Point at = l.list.originOf(i);
    entries.add(l.list.entries[i], at.x, at.y);
  }
  marks.push_back(std::move(entries).made());
  for (const SheetLine& line : l.below) marks.push_back(lineRun(line));
  return marks;
}

}  // namespace qx
