// The puzzle, or its answer key, as one SVG page, written from the sheet's
// marks. The glyphs go in once each as symbols of their outlines, so the
// page needs no installed font.
#include <charconv>
#include <map>
#include <utility>

#include "export/renderers.h"
#include "export/sheet_drawing.h"

namespace qx {
namespace {

// Numbers to a thousandth of a point, without trailing zeros.
void appendNumber(std::string& out, double v) {
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 3).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  if (end - text == 2 && text[0] == '-' && text[1] == '0') {
    out += '0';
    return;
  }
  out.append(text, end);
}

void appendPoint(std::string& out, Point p) {
  appendNumber(out, p.x);
  out += ' ';
  appendNumber(out, p.y);
}

// The path's steps as SVG path data, each point scaled by `scale`.
void appendPathData(std::string& out, const Path& path, double scale = 1) {
  const auto point = [&](Point p) { appendPoint(out, {scale * p.x, scale * p.y}); };
  for (size_t i = 0; i < path.size(); ++i) {
    const PathStep& step = path[i];
    if (i > 0) out += ' ';
    switch (step.kind) {
      case PathStep::move:
        out += "M ";
        point(step.to);
        break;
      case PathStep::line:
        out += "L ";
        point(step.to);
        break;
      case PathStep::curve:
        out += "C ";
        point(step.c1);
        out += ' ';
        point(step.c2);
        out += ' ';
        point(step.to);
        break;
      case PathStep::close: out += 'Z'; break;
    }
  }
}

void appendColour(std::string& out, Rgb c) {
  out += "rgb(";
  appendNumber(out, c.r * 100);
  out += "%,";
  appendNumber(out, c.g * 100);
  out += "%,";
  appendNumber(out, c.b * 100);
  out += "%)";
}

void appendStroke(std::string& out, const StrokedPath& s) {
  out += "<path style=\"fill:none;stroke-width:";
  appendNumber(out, s.width);
  out += s.roundCap ? ";stroke-linecap:round" : ";stroke-linecap:butt";
  out += ";stroke-linejoin:miter;stroke:";
  appendColour(out, s.colour);
  out += ";stroke-opacity:";
  appendNumber(out, s.opacity);
  out += ";stroke-miterlimit:10;\" d=\"";
  appendPathData(out, s.path);
  out += "\"/>\n";
}

// The symbols of the page's glyphs, one for each glyph in each type it is
// set in, named glyphT-N: T numbers the types and N the glyphs of a type,
// both from 0 in the order they first appear.
class GlyphSymbols {
 public:
  // The symbol's name; its outline is added at the first use.
  const std::string& nameOf(const GlyphRun& run, const SheetGlyph& glyph) {
    const auto type = types_.emplace(std::pair{run.bold, run.size}, static_cast<int>(types_.size())).first;
    auto [known, added] = names_.try_emplace({type->second, glyph.index});
    if (added) {
      const int number = glyphsOfType_[type->second]++;
      known->second = "glyph" + std::to_string(type->second) + "-" + std::to_string(number);
      defs_ +=
          "<symbol overflow=\"visible\" id=\"" + known->second + "\">\n<path style=\"stroke:none;\" d=\"";
      appendPathData(defs_, glyph.outline, run.size);
      defs_ += "\"/>\n</symbol>\n";
    }
    return known->second;
  }
  const std::string& defs() const { return defs_; }

 private:
  std::map<std::pair<bool, double>, int> types_;
  std::map<int, int> glyphsOfType_;
  std::map<std::pair<int, unsigned>, std::string> names_;
  std::string defs_;
};

void appendRun(std::string& out, const GlyphRun& run, GlyphSymbols& symbols) {
  if (run.glyphs.empty()) return;
  out += "<g style=\"fill:";
  appendColour(out, run.colour);
  out += ";fill-opacity:1;\">\n";
  for (const PlacedGlyph& g : run.glyphs) {
    out += "  <use xlink:href=\"#";
    out += symbols.nameOf(run, *g.glyph);
    out += "\" x=\"";
    appendNumber(out, g.at.x);
    out += "\" y=\"";
    appendNumber(out, g.at.y);
    out += "\"/>\n";
  }
  out += "</g>\n";
}

}  // namespace

std::string renderSvg(const Puzzle& p, const SheetOptions& options, bool keyPage) {
  const SheetLayout sheet = sheetLayout(p, options, keyPage);
  std::string body;
  GlyphSymbols symbols;
  for (const SheetMark& mark : sheetMarks(p, sheet)) {
    if (const auto* stroke = std::get_if<StrokedPath>(&mark))
      appendStroke(body, *stroke);
    else
      appendRun(body, std::get<GlyphRun>(mark), symbols);
  }
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"";
  appendNumber(svg, sheet.width);
  svg += "pt\" height=\"";
  appendNumber(svg, sheet.height);
  svg += "pt\" viewBox=\"0 0 ";
  appendPoint(svg, {sheet.width, sheet.height});
  svg += "\" version=\"1.1\">\n<defs>\n";
  svg += symbols.defs();
  svg += "</defs>\n<g>\n";
  svg += body;
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace qx
