// A black-and-white PNG image as a grid's mask, for --shape: the image
// read by cairo, each dark pixel a cell, each light or transparent one none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx {

// Whether the bytes begin as a PNG image does.
bool looksLikePng(std::string_view bytes);

// The image as a mask's text, a line of "#" and "." for each row of
// pixels; or what is wrong with it.
struct PngMask {
  std::optional<std::string> text;
  std::string problem;
};
PngMask pngMask(std::string_view bytes);

}  // namespace qx
