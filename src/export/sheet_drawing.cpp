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
  const double right = l.gridLeft + p.grid.cols() * l.cell;
  const double bottom = l.gridTop + p.grid.rows() * l.cell;
  Path lines;
  for (int c = 1; c < p.grid.cols(); ++c) {
    moveTo(lines, {l.gridLeft + c * l.cell, l.gridTop});
    lineTo(lines, {l.gridLeft + c * l.cell, bottom});
  }
  for (int r = 1; r < p.grid.rows(); ++r) {
    moveTo(lines, {l.gridLeft, l.gridTop + r * l.cell});
    lineTo(lines, {right, l.gridTop + r * l.cell});
  }
  marks.push_back(StrokedPath{std::move(lines), kGridLineWidth, false, grey(kGridLineGrey)});

  if (l.keyPage) {
    addKeyStrokes(marks, p, l);
    if (l.labelSize > 0) marks.push_back(gridNumbers(p, l));
  }

  // The letters: the hidden words' in black, the key's fill letters in grey.
  const std::vector<std::vector<bool>> fill = fillCells(p);
  const double letterSize = kLetterShare * l.cell;
  RunMaker black(false, letterSize, kBlack), fillGrey(false, letterSize, grey(kFillGrey));
  for (int r = 1; r <= p.grid.rows(); ++r) {
    for (int c = 1; c <= p.grid.cols(); ++c) {
      const Point centre = l.centreOf(c, r);
      (l.keyPage && fill[r - 1][c - 1] ? fillGrey : black)
          .addCentred(shownLetter(std::string(1, static_cast<char>(p.grid.at(c, r))), l.lowercase), centre.x,
                      centre.y);
    }
  }
  marks.push_back(std::move(black).made());
  marks.push_back(std::move(fillGrey).made());

  Path frame;
  moveTo(frame, {l.gridLeft, l.gridTop});
  lineTo(frame, {right, l.gridTop});
  lineTo(frame, {right, bottom});
  lineTo(frame, {l.gridLeft, bottom});
  frame.push_back({PathStep::close});
  marks.push_back(StrokedPath{std::move(frame), kFrameWidth, false, kBlack});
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
