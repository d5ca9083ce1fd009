/*
 * Turns PNG bytes held in memory into lines of "#" and ".". Cairo pulls the bytes through a read
 * callback, the decoded image is checked for size and painted over white, and each resulting pixel
 * is compared with a grey threshold. Every failure comes back as a problem text with no mask.
 */
#include "export/png_mask.h"

#include <cairo.h>

#include <cstring>

#include "export/cairo_sheet.h"
#include "make/shape.h"

namespace qx {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// A pixel darker than this share of white, once set on white, is a cell.
constexpr double kDarkShare = 0.5;

struct PngBytes {
  std::string_view rest;
};

// Each call takes the next `length` bytes and shortens the shared view, so calls must come in
// stream order; a truncated file fails here instead of being read past its end.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
  std::string_view& rest = static_cast<PngBytes*>(closure)->rest;
  if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, rest.data(), length);
  rest.remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool looksLikePng(std::string_view bytes) { return bytes.substr(0, kPngSignature.size()) == kPngSignature; }

PngMask pngMask(std::string_view bytes) {
  PngBytes source{bytes};
  const CairoSurface image(cairo_image_surface_create_from_png_stream(readPng, &source));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
    return {std::nullopt, "not a PNG image that can be read"};
  const int width = cairo_image_surface_get_width(image.get()),
            height = cairo_image_surface_get_height(image.get());
  if (width > kMostMaskSide || height > kMostMaskSide)
    return {std::nullopt, "the image has " + std::to_string(width) + " x " + std::to_string(height) +
                              " pixels; a mask has at most " + std::to_string(kMostMaskSide) + " a side"};
  // Set on white, whatever the image's format, and read as grey.
  const CairoSurface flat(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  {
    const CairoContext cr(cairo_create(flat.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_set_source_surface(cr.get(), image.get(), 0, 0);
    cairo_paint(cr.get());
  }
  cairo_surface_flush(flat.get());
  // One check covers the surface's creation and the painting, since cairo keeps the first error;
  // the pixel data may be used only after it.
  if (cairo_surface_status(flat.get()) != CAIRO_STATUS_SUCCESS) return {std::nullopt, "too large to read"};
  const unsigned char* data = cairo_image_surface_get_data(flat.get());
  const int stride = cairo_image_surface_get_stride(flat.get());
  std::string text;
  text.reserve(static_cast<size_t>((width + 1) * height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t pixel = row[x];
      // Weighted by the eye's sensitivity: pure red gives 0.299 and becomes a cell, pure green
      // gives 0.587 and does not.
      const double grey =
          (0.299 * ((pixel >> 16) & 0xFF) + 0.587 * ((pixel >> 8) & 0xFF) + 0.114 * (pixel & 0xFF)) / 255;
      text += grey < kDarkShare ? '#' : '.';
    }
    text += '\n';
  }
  return {std::move(text), {}};
}

}  // namespace qx
