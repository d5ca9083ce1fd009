// An SVG page read back as a viewer reads it, for the tests to check what it
// draws: the XML parsed by libxml2, each mark with the presentation
// attributes it inherits from its groups, and path data of any of SVG's
// commands as absolute points.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "export/sheet_path.h"

namespace qx::test {

// A command of path data in absolute terms: M, L, C, Q or Z with its points;
// H and V are read as L, S and T as C and Q with their mirrored control
// points.
struct PathCommand {
  char letter;
  std::vector<Point> points;
};

// Throws std::invalid_argument where `d` is not path data.
std::vector<PathCommand> readPathData(const std::string& d);

// The points of a path, without its commands.
std::vector<Point> pointsOf(const std::vector<PathCommand>& path);

using Attributes = std::map<std::string, std::string>;

// A stroked path outside the definitions, with what it inherits.
struct SvgStroke {
  std::vector<PathCommand> path;
  Attributes look;  // stroke, stroke-width, stroke-linecap, stroke-opacity, ...
  bool curved() const;
};

// A use outside the definitions: what it names, where, in which fill.
struct SvgUse {
  std::string href;  // without its '#'
  double x, y;
  std::string fill;  // inherited; "black" where nothing sets one
  Attributes own;    // its own attributes
};

struct SvgPage {
  bool wellFormed = false;
  Attributes root;  // the svg element's own attributes
  std::vector<SvgStroke> strokes;
  std::vector<SvgUse> uses;
  // Each element of the definitions by its id: its name and attributes.
  std::map<std::string, std::pair<std::string, Attributes>> defined;
  std::vector<std::string> ids;  // every id on the page, in order, repeats too
  // Every attribute value of the page, with the name of its attribute.
  std::vector<std::pair<std::string, std::string>> values;
};

SvgPage readSvg(const std::string& svg);

// A colour as red, green and blue from 0 to 255: "#rgb", "#rrggbb" or black.
std::array<int, 3> rgbOf(const std::string& colour);

}  // namespace qx::test
