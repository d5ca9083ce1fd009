// The puzzle, or its answer key, as one SVG page.
#include <cairo-svg.h>

#include <map>
#include <string_view>

#include "export/cairo_sheet.h"
#include "export/renderers.h"

namespace qx {
namespace {

// cairo names each drawing surface after a counter of every surface the
// process has made, so the same page would come out with other ids after
// another rendering. Numbers them from 1 in the order they appear, in their
// ids (id="surface7") and in references to them (#surface7).
std::string numberSurfacesFromOne(const std::string& svg) {
  static constexpr std::string_view kName = "surface";
  std::map<std::string, int> numbers;
  std::string out;
  size_t copied = 0;
  for (size_t at = svg.find(kName); at != std::string::npos; at = svg.find(kName, at + kName.size())) {
    const bool named = (at >= 4 && svg.compare(at - 4, 4, "id=\"") == 0) || (at >= 1 && svg[at - 1] == '#');
    size_t end = at + kName.size();
    while (end < svg.size() && svg[end] >= '0' && svg[end] <= '9') ++end;
    if (!named || end == at + kName.size()) continue;
    const std::string counter = svg.substr(at + kName.size(), end - at - kName.size());
    const int number = numbers.emplace(counter, static_cast<int>(numbers.size()) + 1).first->second;
    out.append(svg, copied, at + kName.size() - copied);
    out += std::to_string(number);
    copied = end;
  }
  out.append(svg, copied);
  return out;
}

}  // namespace

std::string renderSvg(const FinishedPuzzle& p, const SheetOptions& options, bool keyPage) {
  const SheetLayout sheet = sheetLayout(p, options, keyPage);
  std::string bytes;
  {
    const CairoSurface surface(
        cairo_svg_surface_create_for_stream(appendToString, &bytes, sheet.width, sheet.height));
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
    const CairoContext cr(cairo_create(surface.get()));
    drawSheetPage(cr.get(), p, sheet);
    finishSurface(surface.get());
  }
  return numberSurfacesFromOne(bytes);
}

}  // namespace qx
