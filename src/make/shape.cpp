/*
 * Turns a built-in outline or a mask of cells into a grid mask of any size. Both kinds are held in
 * a box whose longer side is 1, so the scaling code need not know which it has: inside answers for
 * a single point, and drawn samples points in each grid cell through it. maskAt fits the box into
 * a given grid, while maskOfScale starts from a scale and trims the grid to the cells found. The
 * text form is read by shapeOfText and written by maskRows.
 */
#include "make/shape.h"

#include <algorithm>
#include <cmath>

#include "make/shape_outlines.h"
#include "make/word_list_file.h"

namespace qx {

namespace {

// Samples a cell's side is judged by: a cell is the shape's where more
// than half of its kSamples x kSamples points are inside.
constexpr int kSamples = 5;

// Even-odd test: each edge crossed to the right of the point flips the answer. In a square from 0
// to 1, the point (0.5, 0.5) has only the right edge beyond it, so one flip says inside. Level
// edges fail the first comparison, which keeps the division from being by zero.
bool insideRing(const Shape::Ring& ring, double x, double y) {
  bool in = false;
  const std::vector<Shape::Point>& p = ring.points;
  // j trails i and starts at the last point, so the closing edge is tested too. An empty ring
  // never enters the loop.
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if ((p[i].y > y) != (p[j].y > y) && x < p[j].x + (y - p[j].y) * (p[i].x - p[j].x) / (p[i].y - p[j].y))
      in = !in;
  return in;
}

}  // namespace

std::optional<Shape> Shape::named(std::string_view name) {
  std::optional<std::vector<Ring>> rings = outlineNamed(name);
  if (!rings) return std::nullopt;
  // The box of the rings that add to the shape, its longer side made 1.
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const Ring& ring : *rings)
    if (!ring.cut)
      for (const Point& p : ring.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
      }
  // A box 4 wide and 2 high gets width 1 and height 0.5. Cut rings are moved and scaled with the
  // rest, though they do not widen the box.
  const double longer = std::max(right - left, bottom - top);
  for (Ring& ring : *rings)
    for (Point& p : ring.points) p = {(p.x - left) / longer, (p.y - top) / longer};
  return Shape(std::string(name), Outline{std::move(*rings)}, (right - left) / longer,
               (bottom - top) / longer);
}

Shape Shape::ofCells(Cells rows) {
  // Measured before rows is moved from below; front() needs at least one row.
  const double cols = static_cast<double>(rows.front().size()), height = static_cast<double>(rows.size());
  const double longer = std::max(cols, height);
  return Shape({}, std::move(rows), cols / longer, height / longer);
}

bool Shape::inside(double x, double y) const {
  if (const Cells* cells = std::get_if<Cells>(&drawing_)) {
    const double perUnit = static_cast<double>(std::max(cells->size(), cells->front().size()));
    // floor, not a bare cast, which would turn -0.1 into 0 and count a point left of the box as
    // being in the first column.
    const double row = std::floor(y * perUnit), col = std::floor(x * perUnit);
    if (row < 0 || col < 0 || row >= static_cast<double>(cells->size()) ||
        col >= static_cast<double>(cells->front().size()))
      return false;
    return (*cells)[static_cast<size_t>(row)][static_cast<size_t>(col)];
  }
  // The last ring holding the point decides, so the order of the rings matters: a ring after a cut
  // can fill part of it again.
  bool in = false;
  for (const Ring& ring : std::get<Outline>(drawing_).rings)
    if (insideRing(ring, x, y)) in = !ring.cut;
  return in;
}

engine::Mask Shape::maskAt(engine::GridSize size) const {
  // The tighter side sets the scale: a square shape in a 20 x 10 grid gets min(20, 10) = 10 cells
  // to a unit and a left margin of (20 - 10) / 2 = 5.
  const double scale = std::min(size.cols / width_, size.rows / height_);  // cells to a unit
  return drawn(size, scale, (size.cols - width_ * scale) / 2, (size.rows - height_ * scale) / 2);
}

engine::Mask Shape::maskOfScale(double scale) const {
  // The small subtraction keeps a product that rounding left just above a whole number from
  // gaining an extra column or row.
  const engine::GridSize box{static_cast<int>(std::ceil(width_ * scale - 1e-9)),
                             static_cast<int>(std::ceil(height_ * scale - 1e-9))};
  const engine::Mask whole =
      drawn(box, scale, (box.cols - width_ * scale) / 2, (box.rows - height_ * scale) / 2);
  // Cut to the rows and columns that hold a cell.
  int left = box.cols, right = 0, top = box.rows, bottom = 0;
  for (int row = 1; row <= box.rows; ++row)
    for (int col = 1; col <= box.cols; ++col)
      if (whole.has(col, row)) {
        left = std::min(left, col), right = std::max(right, col);
        top = std::min(top, row), bottom = std::max(bottom, row);
      }
  // Columns count from 1, so a right still at 0 means no cell was found.
  if (right == 0) return engine::Mask(0, 0);
  engine::Mask cut(right - left + 1, bottom - top + 1);
  for (int row = top; row <= bottom; ++row)
    for (int col = left; col <= right; ++col) cut.set(col - left + 1, row - top + 1, whole.has(col, row));
  return cut;
}

engine::Mask Shape::drawn(engine::GridSize size, double scale, double left, double top) const {
  engine::Mask mask(size.cols, size.rows);
  for (int row = 1; row <= size.rows; ++row)
    for (int col = 1; col <= size.cols; ++col) {
      int in = 0;
      // Points lie at the middles of a 5 x 5 division: in column 1 they are at 0.1, 0.3 and so on
      // to 0.9, then shifted and scaled into the box's units.
      for (int i = 0; i < kSamples; ++i)
        for (int j = 0; j < kSamples; ++j)
          in += inside((col - 1 + (i + 0.5) / kSamples - left) / scale,
                       (row - 1 + (j + 0.5) / kSamples - top) / scale);
      // Of 25 points, 10 are enough: 5 x 10 = 50 reaches 2 x 25 = 50, while 9 give 45.
      mask.set(col, row, 5 * in >= 2 * kSamples * kSamples);
    }
  return mask;
}

engine::GridSize Shape::sizeWithSide(int side) const {
  // At least 1, so a very flat shape still gets a row or column.
  const auto shorter = [&](double share) { return std::max(1, static_cast<int>(std::lround(side * share))); };
  return width_ >= height_ ? engine::GridSize{side, shorter(height_ / width_)}
                           : engine::GridSize{shorter(width_ / height_), side};
}

std::string shapeNamesText() {
  std::string names;
  for (const std::string_view name : shapeNames()) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

ShapeText shapeOfText(std::string_view text) {
  std::vector<std::string_view> lines;
  for (bool more = true; more;) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    lines.push_back(line);
    more = end != std::string_view::npos;
    if (more) text.remove_prefix(end + 1);
  }
  // Blank lines are skipped by index, not removed, so the line number in a problem still counts
  // them. A blank line between others stays, as a row with no cells.
  size_t first = 0, last = lines.size();
  while (first < last && lines[first].empty()) ++first;
  while (last > first && lines[last - 1].empty()) --last;
  size_t width = 0;
  bool anyCell = false;
  for (size_t i = first; i < last; ++i) {
    const std::string_view line = lines[i];
    const size_t bad = line.find_first_not_of("#.");
    if (bad != std::string_view::npos)
      return {std::nullopt, "line " + std::to_string(i + 1) + ", column " + std::to_string(bad + 1) + ": \"" +
                                printableText(line.substr(bad, 1)) +
                                "\" is neither # (a cell) nor . (no cell)"};
    width = std::max(width, line.size());
    anyCell = anyCell || line.find('#') != std::string_view::npos;
  }
  // Also secures what ofCells needs: a first row exists and the width is not zero.
  if (!anyCell) return {std::nullopt, "the mask has no cell (#)"};
  if (width > static_cast<size_t>(kMostMaskSide) || last - first > static_cast<size_t>(kMostMaskSide))
    return {std::nullopt, "a mask has at most " + std::to_string(kMostMaskSide) + " lines of " +
                              std::to_string(kMostMaskSide) + " characters"};
  Shape::Cells rows;
  for (size_t i = first; i < last; ++i) {
    std::vector<bool> row(width, false);
    for (size_t c = 0; c < lines[i].size(); ++c) row[c] = lines[i][c] == '#';
    rows.push_back(std::move(row));
  }
  return {Shape::ofCells(std::move(rows)), {}};
}

std::vector<std::string> maskRows(const engine::Mask& mask) {
  std::vector<std::string> rows;
  for (int row = 1; row <= mask.rows(); ++row) {
    std::string line;
    for (int col = 1; col <= mask.cols(); ++col) line += mask.has(col, row) ? '#' : '.';
    rows.push_back(std::move(line));
  }
  return rows;
}

}  // namespace qx
