// The puzzle, or its answer key, as one SVG page, written from the sheet's
// marks, so the page needs no installed font. Each glyph's outline goes in
// once, in the font's own units, and each size it is set in once as a
// scaled use of that outline; a text places those by x and y alone.
// Strokes alike in all but their colour share one group.
//
// The page holds no character a JSON string escapes but its last line
// end: the attributes are in single quotes and the marks run on one line.
// The web page's answer carries the sheet and then its key, so the sheet
// gives its outlines last and the key first: the outlines both pages hold
// then lie close together, and a compressor sends the key's for little.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "export/renderers.h"
#include "export/sheet_drawing.h"
#include "export/svg_path_data.h"

namespace qx {
namespace {

// An outline's scale to its size, to the ten-millionth: within a
// thousandth of a point over the largest glyph.
constexpr NumberGrid kScaleGrid{1e7, 7};

void appendColour(std::string& out, Rgb c) {
  static constexpr char kHex[] = "0123456789abcdef";
  int v[3];
  int i = 0;
  for (const double channel : {c.r, c.g, c.b})
    v[i++] = static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
  out += '#';
  const bool doubled = std::all_of(v, v + 3, [](int x) { return x >> 4 == (x & 15); });
  for (const int x : v) {
    out += kHex[x >> 4];
    if (!doubled) out += kHex[x & 15];
  }
}

// The page's short names, in the order they are given: a to z, A to Z,
// then two characters and more.
void appendShortId(std::string& out, int n) {
  static constexpr char kFirst[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr char kLater[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  out += kFirst[n % 52];
  for (int more = n / 52; more > 0; more = (more - 1) / 62) out += kLater[(more - 1) % 62];
}

// An outline's name: its glyph's number in its font, marked by the font.
// The same on every page, so both pages' outlines read alike.
void appendOutlineId(std::string& out, bool bold, const SheetGlyph& glyph) {
  out += bold ? "_b" : "_r";
  appendFixed(out, glyph.index, 0);
}

// Where a glyph's outline is drawn from, in its font's units: the middle
// of its ink, to the whole unit, rather than the pen's place. A grid's
// letters, each centred in its cell, then stand at one x down a column,
// which a compressor finds again.
double inkMiddle(const SheetGlyph& g) { return std::round((g.inkLeft + g.inkRight) / 2 * g.unitsPerEm); }

// A glyph's outline as path data, the same on every page: written once in
// the process, and read by every rendering after.
const std::string& outlineData(const SheetGlyph& glyph) {
  static std::shared_mutex lock;
  static std::unordered_map<const SheetGlyph*, std::string> written;  // its strings stay where they are
  {
    const std::shared_lock<std::shared_mutex> reading(lock);
    if (const auto known = written.find(&glyph); known != written.end()) return known->second;
  }
  std::string data;
  appendPathData(data, glyph.outline, kWholeUnits, {inkMiddle(glyph), 0});
  const std::unique_lock<std::shared_mutex> writing(lock);
  return written.try_emplace(&glyph, std::move(data)).first->second;
}

struct StrokeLook {
  double width;
  bool roundCap;
  double opacity;
  bool operator==(const StrokeLook&) const = default;
};
StrokeLook lookOf(const StrokedPath& s) { return {s.width, s.roundCap, s.opacity}; }

void appendLook(std::string& out, const StrokeLook& look) {
  out += " fill='none' stroke-width='";
  appendPoints(out, look.width);
  out += '\'';
  if (look.roundCap) out += " stroke-linecap='round'";
  if (look.opacity != 1) {
    out += " stroke-opacity='";
    appendFixed(out, std::lround(look.opacity * kHundredths.perUnit), kHundredths.decimals);
    out += '\'';
  }
}

void appendPath(std::string& out, const StrokedPath& s, bool withLook) {
  out += "<path";
  if (withLook) appendLook(out, lookOf(s));
  out += " stroke='";
  appendColour(out, s.colour);
  out += "' d='";
  appendPathData(out, s.path, kHundredths);
  out += "'/>";
}

class SvgPage {
 public:
  // Strokes alike in all but colour, marks[from] on, as one group.
  size_t addStrokes(const std::vector<SheetMark>& marks, size_t from) {
    const StrokeLook look = lookOf(std::get<StrokedPath>(marks[from]));
    size_t end = from + 1;
    while (end < marks.size() && std::holds_alternative<StrokedPath>(marks[end]) &&
           lookOf(std::get<StrokedPath>(marks[end])) == look)
      ++end;
    if (end == from + 1) {
      appendPath(body_, std::get<StrokedPath>(marks[from]), true);
      return end;
    }
    body_ += "<g";
    appendLook(body_, look);
    body_ += '>';
    for (size_t i = from; i < end; ++i) appendPath(body_, std::get<StrokedPath>(marks[i]), false);
    body_ += "</g>";
    return end;
  }

  // A run in black, the page's own fill, needs no group.
  void addRun(const GlyphRun& run) {
    const bool black = run.colour.r == 0 && run.colour.g == 0 && run.colour.b == 0;
    if (!black) {
      body_ += "<g fill='";
      appendColour(body_, run.colour);
      body_ += "'>";
    }
    auto& sized = sizedOf(run.size);
    for (const PlacedGlyph& g : run.glyphs) {
      if (g.glyph->outline.empty()) continue;  // a blank: nothing to draw
      const auto [known, added] = sized.try_emplace(g.glyph);
      if (added) known->second = addSized(run, *g.glyph);
      body_ += "<use xlink:href='#";
      appendShortId(body_, known->second.id);
      body_ += "' x='";
      appendPoints(body_, g.at.x + known->second.inkMiddle);
      body_ += "' y='";
      appendPoints(body_, g.at.y);
      body_ += "'/>";
    }
    if (!black) body_ += "</g>";
  }

  // The whole document, its definitions first or last.
  std::string document(double width, double height, bool definitionsFirst) {
    std::sort(outlines_.begin(), outlines_.end(), [](const Outline& a, const Outline& b) {
      return std::pair{a.bold, a.glyph->index} < std::pair{b.bold, b.glyph->index};
    });
    std::string outlines;
    for (const Outline& o : outlines_) {
      outlines += "<path id='";
      appendOutlineId(outlines, o.bold, *o.glyph);
      outlines += "' d='";
      outlines += outlineData(*o.glyph);
      outlines += "'/>";
    }
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='";
    appendPoints(svg, width);
    svg += "pt' height='";
    appendPoints(svg, height);
    svg += "pt' viewBox='0 0 ";
    appendPoints(svg, width);
    svg += ' ';
    appendPoints(svg, height);
    // cairo's miter limit, which the PDF keeps
    svg += "' stroke-miterlimit='10'>";
    svg.reserve(svg.size() + body_.size() + sizes_.size() + outlines.size() + 32);
    if (definitionsFirst) svg += "<defs>" + outlines + sizes_ + "</defs>";
    svg += body_;
    if (!definitionsFirst) svg += "<defs>" + sizes_ + outlines + "</defs>";
    svg += "</svg>\n";
    return svg;
  }

 private:
  struct Outline {
    bool bold;
    const SheetGlyph* glyph;
  };
  // A glyph at one size: its name, and the middle of its ink from the pen.
  struct Sized {
    int id;
    double inkMiddle;
  };
  using SizedGlyphs = std::unordered_map<const SheetGlyph*, Sized>;

  SizedGlyphs& sizedOf(double size) {
    for (auto& [known, glyphs] : sizedGlyphs_)
      if (known == size) return glyphs;
    return sizedGlyphs_.emplace_back(size, SizedGlyphs{}).second;
  }

  // The glyph at the run's size: a scaled use of its outline.
  Sized addSized(const GlyphRun& run, const SheetGlyph& glyph) {
    if (outlined_.insert(&glyph).second) outlines_.push_back({run.bold, &glyph});
    const Sized sized{nextId_++, run.size * inkMiddle(glyph) / glyph.unitsPerEm};
    sizes_ += "<use id='";
    appendShortId(sizes_, sized.id);
    sizes_ += "' xlink:href='#";
    appendOutlineId(sizes_, run.bold, glyph);
    sizes_ += "' transform='scale(";
    appendFixed(sizes_, std::llround(run.size / glyph.unitsPerEm * kScaleGrid.perUnit), kScaleGrid.decimals);
    sizes_ += ")'/>";
    return sized;
  }

  std::string body_, sizes_;
  std::vector<std::pair<double, SizedGlyphs>> sizedGlyphs_;
  std::unordered_set<const SheetGlyph*> outlined_;
  std::vector<Outline> outlines_;
  int nextId_ = 0;
};

}  // namespace

std::string renderSvg(const Puzzle& p, const SheetOptions& options, bool keyPage) {
  const SheetLayout sheet = sheetLayout(p, options, keyPage);
  const std::vector<SheetMark> marks = sheetMarks(p, sheet);
  SvgPage page;
  for (size_t i = 0; i < marks.size();) {
    if (std::holds_alternative<StrokedPath>(marks[i])) {
      i = page.addStrokes(marks, i);
    } else {
      page.addRun(std::get<GlyphRun>(marks[i]));
      ++i;
    }
  }
  return page.document(sheet.width, sheet.height, keyPage);
}

}  // namespace qx
