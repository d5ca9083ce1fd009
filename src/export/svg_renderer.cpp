// The puzzle, or its answer key, as one SVG page.
#include <cairo-svg.h>

#include <map>
#include <regex>

#include "export/cairo_sheet.h"
#include "export/renderers.h"

namespace qx {
namespace {

// cairo names each drawing surface after a counter of every surface the
// process has made, so the same page would come out with other ids after
// another rendering. Numbers them from 1 in the order they appear.
std::string numberSurfacesFromOne(const std::string& svg) {
  static const std::regex reference(R"((id="|#)surface(\d+))");
  std::map<std::string, int> numbers;
  std::string out;
  auto rest = svg.cbegin();
  for (auto m = std::sregex_iterator(svg.begin(), svg.end(), reference); m != std::sregex_iterator(); ++m) {
    const auto [found, inserted] = numbers.emplace((*m)[2].str(), static_cast<int>(numbers.size()) + 1);
    out.append(rest, (*m)[0].first);
    out += (*m)[1].str() + "surface" + std::to_string(found->second);
    rest = (*m)[0].second;
  }
  out.append(rest, svg.cend());
  return out;
}

}  // namespace

std::string renderSvg(const FinishedPuzzle& p, Paper paper, bool keyPage) {
  const SheetLayout sheet = sheetLayout(p, paper, keyPage);
  std::string bytes;
  {
    const CairoSurface surface(
        cairo_svg_surface_create_for_stream(appendToString, &bytes, sheet.width, sheet.height));
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
    const CairoContext cr(cairo_create(surface.get()));
    drawSheetPage(cr.get(), p, sheet, keyPage);
    finishSurface(surface.get());
  }
  return numberSurfacesFromOne(bytes);
}

}  // namespace qx
