// The built-in shapes' outlines, drawn for this program: each as polygons
// in a box of its own proportions, scaled to any grid by Shape.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "make/shape.h"

namespace qx {

// The outline of a built-in shape's name, none for any other name.
std::optional<std::vector<Shape::Ring>> outlineNamed(std::string_view name);

}  // namespace qx
