// A grid's shape before the grid has a size: a built-in outline drawn in
// its own box, or a mask of one's own (rows of cells, from a text of # and
// . or an image). Either scales to any grid, its box fitted inside the grid
// and centred, and a cell is the shape's where most of it lies inside.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/grid_sizing.h"
#include "engine/mask.h"

namespace qx {

class Shape {
 public:
  // An outline's point, in its box whose longer side is 1 (y grows down).
  struct Point {
    double x, y;
  };
  // A closed polygon: its inside belongs to the shape, or is cut out of
  // what the polygons before it hold.
  struct Ring {
    std::vector<Point> points;
    bool cut = false;
  };
  // Cells of one's own, rows from the top: true a cell.
  using Cells = std::vector<std::vector<bool>>;

  // The built-in shape of the name, none for any other name.
  static std::optional<Shape> named(std::string_view name);
  // Rows of cells, all of one length, with at least one cell.
  static Shape ofCells(Cells rows);

  // The shape scaled to a grid of `size`.
  engine::Mask maskAt(engine::GridSize size) const;
  // The shape drawn `scale` cells along its box's longer side, in the
  // smallest grid that holds its cells: finer steps of cells than whole
  // grid sides give, for a grid whose size is chosen by its cells.
  engine::Mask maskOfScale(double scale) const;
  // The grid of the shape's proportions whose longer side is `side`.
  engine::GridSize sizeWithSide(int side) const;
  // The built-in's name; empty for cells of one's own.
  const std::string& name() const { return name_; }

  bool operator==(const Shape&) const = default;

 private:
  struct Outline {
    std::vector<Ring> rings;
    bool operator==(const Outline&) const = default;
  };
  Shape(std::string name, std::variant<Outline, Cells> drawing, double width, double height)
      : name_(std::move(name)), drawing_(std::move(drawing)), width_(width), height_(height) {}
  bool inside(double x, double y) const;  // in the box's units
  // The shape `scale` cells to a unit, its box's top left corner at
  // (left, top) in the grid's cells.
  engine::Mask drawn(engine::GridSize size, double scale, double left, double top) const;

  std::string name_;
  std::variant<Outline, Cells> drawing_;
  double width_, height_;  // of the box
};

// The built-in shapes' names, in the order the help lists them.
std::span<const std::string_view> shapeNames();

// "heart, star, ..."
std::string shapeNamesText();

// A mask as text: lines of # (a cell) and . (no cell), shorter lines
// taken as ending in no cells, blank lines around it left out; or what is
// wrong with it.
struct ShapeText {
  std::optional<Shape> shape;
  std::string problem;
};
ShapeText shapeOfText(std::string_view text);

// The mask's rows as that text writes them, "#" for a cell, "." for none.
std::vector<std::string> maskRows(const engine::Mask& mask);

// The most cells a mask of one's own has a side: an image's pixels, a text's
// characters.
inline constexpr int kMostMaskSide = 2000;

}  // namespace qx
