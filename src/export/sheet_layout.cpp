#include "export/sheet_layout.h"

#include <algorithm>
#include <optional>

#include "export/cairo_sheet.h"

namespace qx {
namespace {

constexpr double kTitleSize = 22;
constexpr double kKeyTitleSize = 16;  // the key is the teacher's
constexpr double kSubtitleSize = 13;
constexpr double kNameLineSize = 12;
// The lines under the word list: this size, or the list's where that is
// smaller, down to the least.
constexpr double kUnderSize = 10.5;
constexpr double kLeastUnderSize = 8;
constexpr double kLargestWordSize = 20;
constexpr double kSmallestWordSize = 4;  // below legible, only so that every list stays on its page
constexpr double kWordSizeStep = 0.5;
constexpr double kLeastGridShare = 0.9;  // the grid keeps this much of its widest cell while words grow
constexpr double kLineSpacing = 1.35;     // line height in font sizes
constexpr double kListSpacing = 1.25;     // the same in a list
constexpr double kColumnGap = 1.6;        // between list columns, in font sizes
constexpr double kGap = 16;
constexpr double kSlotGap = 2 * kGap;  // between the two sheets of a page
constexpr double kLabelCells = 0.8;    // the key's band of column and row numbers, in cells
constexpr double kLabelShare = 0.42;   // their type, in cells

// A line centred on the page, at most `size` and as large as fits the
// width, its top at y.
SheetLine centredLine(cairo_t* cr, const std::string& text, bool bold, double size, double pageWidth,
                      double width, double y) {
  setSheetFont(cr, bold, size);
  const double w = textWidth(cr, text);
  const double fitted = w > width ? size * width / w : size;
  return {text, bold, fitted, (pageWidth - w * fitted / size) / 2, y + kCapHeight * fitted};
}

// A list set in columns: its lines, and each column's left edge from the
// list's left edge.
struct Columns {
  int lines = 0;
  std::vector<double> left;
  double width = 0;
  bool fits = false;  // within the room
};

// The fewest lines whose columns, each as wide as its widest entry, fit
// the room; one column where none fit (an entry alone is wider). `widths`
// at size 1.
Columns columnsFor(const std::vector<double>& widths, double size, double room) {
  const int n = static_cast<int>(widths.size());
  Columns c;
  for (int lines = 1; lines <= n; ++lines) {
    c = Columns{lines, {}, 0, false};
    for (int first = 0; first < n; first += lines) {
      if (first > 0) c.width += kColumnGap * size;
      c.left.push_back(c.width);
      c.width += size * *std::max_element(widths.begin() + first, widths.begin() + std::min(n, first + lines));
    }
    c.fits = c.width <= room;
    if (c.fits) break;
  }
  return c;
}

}  // namespace

Point SheetList::originOf(int i) const {
  return {columnLeft[i / lines], top + (i % lines) * lineHeight + kCapHeight * size};
}

Point paperSize(Paper paper) { return paper == Paper::A4 ? Point{595.276, 841.890} : Point{612, 792}; }

SheetLayout sheetLayout(const FinishedPuzzle& p, const SheetOptions& options, bool keyPage,
                        const SheetPlace& place) {
  const CairoSurface surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
  const CairoContext context(cairo_create(surface.get()));
  cairo_t* cr = context.get();

  SheetLayout l;
  const Point page = paperSize(options.paper);
  l.width = page.x;
  l.height = page.y;
  l.keyPage = keyPage;
  l.lowercase = options.lowercase;
  const double inner = l.width - 2 * kSheetMargin;
  const double share = (l.height - 2 * kSheetMargin - (place.perPage - 1) * kSlotGap) / place.perPage;
  double y = kSheetMargin + place.slot * (share + kSlotGap);
  const double bottom = y + share;
  const auto addLine = [&](std::vector<SheetLine>& lines, const std::string& text, bool bold, double size) {
    lines.push_back(centredLine(cr, text, bold, size, l.width, inner, y));
    y += kLineSpacing * lines.back().size;
  };

  const std::string title = sheetText(p.title);
  const std::string number = std::to_string(place.number);
  if (keyPage) {
    addLine(l.above, place.number > 0 ? "Answer key, puzzle " + number : "Answer key", true, kKeyTitleSize);
    std::string made = title;
    if (p.seed) made += (made.empty() ? "Seed " : " (seed ") + std::to_string(*p.seed) + (title.empty() ? "" : ")");
    if (!made.empty()) addLine(l.above, made, false, kSubtitleSize);
  } else {
    if (!title.empty()) addLine(l.above, title, true, kTitleSize);
    if (place.number > 0)
      addLine(l.above, "Puzzle " + number, title.empty(), title.empty() ? kTitleSize : kSubtitleSize);
    if (options.nameLine) addLine(l.above, kNameLine, false, kNameLineSize);
  }
  if (!l.above.empty()) y += kGap;

  // The list, measured once: unhinted type grows in proportion to its size.
  l.list.heading = {keyPage ? kKeyListHeading : "FIND:", true, 0, 0, 0};  // bold, in the list's type
  if (keyPage)
    for (const PlacedWord& w : p.placed) l.list.entries.push_back(keyEntry(w, options.lowercase));
  else
    for (const std::string& w : p.words) l.list.entries.push_back(shownText(w, options.lowercase));
  constexpr double kMeasured = 100;
  setSheetFont(cr, false, kMeasured);
  std::vector<double> widths;
  for (const std::string& e : l.list.entries) widths.push_back(textWidth(cr, e) / kMeasured);
  setSheetFont(cr, true, kMeasured);
  const double headingWidth = textWidth(cr, l.list.heading.text) / kMeasured;
  const std::vector<std::string> under = keyPage ? std::vector<std::string>{} : linesUnderWords(p, options);

  const auto underSize = [](double listSize) { return std::clamp(listSize, kLeastUnderSize, kUnderSize); };
  const double labelCells = keyPage ? kLabelCells : 0;
  const double room = bottom - y;
  const double widestCell = inner / (p.cols + labelCells);
  Columns columns;
  // The list with its heading, a gap above and below, and the lines under it.
  const auto aroundListFor = [&](double size) {
    return 2 * kGap + (columns.lines + 1) * kListSpacing * size + under.size() * kLineSpacing * underSize(size);
  };
  const auto cellFor = [&](double size) -> std::optional<double> {
    columns = columnsFor(widths, size, inner);
    if (!columns.fits || headingWidth * size > inner) return std::nullopt;
    return std::min(widestCell,
                    (room - aroundListFor(size)) / (p.rows + labelCells));
  };

  // The type grows while the grid keeps most of the cell it has beside the
  // least legible type, up to the size of the grid's letters; where even
  // the least leaves the grid too small, the type shrinks below it.
  const int n = static_cast<int>(l.list.entries.size());
  const double leastSize = n <= kShortList ? kShortListWordSize : kLegibleWordSize;
  const std::optional<double> besideLeast = cellFor(leastSize);
  double size = kSmallestWordSize;
  const double legibleCell = keyPage ? kLegibleKeyCell : place.perPage > 1 ? kLegibleSharedCell : kLegibleCell;
  if (besideLeast && *besideLeast >= legibleCell) {
    const double leastCell = std::max(legibleCell, kLeastGridShare * *besideLeast);
    for (size = kLargestWordSize; size > leastSize; size -= kWordSizeStep) {
      const std::optional<double> cell = cellFor(size);
      if (cell && *cell >= leastCell && size <= kLetterShare * *cell) break;
    }
  } else {
    l.legible = false;
    for (double smaller = leastSize - kWordSizeStep; smaller >= kSmallestWordSize; smaller -= kWordSizeStep) {
      const std::optional<double> cell = cellFor(smaller);
      if (cell && *cell >= legibleCell) {
        size = smaller;
        break;
      }
    }
  }
  l.cell = std::max(0.0, cellFor(size).value_or(0));
  l.legible = l.legible && l.cell >= legibleCell;

  l.labelSize = kLabelShare * l.cell * (keyPage ? 1 : 0);
  l.gridLeft = (l.width - (p.cols + labelCells) * l.cell) / 2 + labelCells * l.cell;
  l.gridTop = y + labelCells * l.cell;
  y = l.gridTop + p.rows * l.cell + kGap;

  SheetList& list = l.list;
  const double listLeft = (l.width - std::max(columns.width, headingWidth * size)) / 2;
  list.heading.size = size;
  list.heading.left = listLeft;
  list.heading.baseline = y + kCapHeight * size;
  y += kListSpacing * size;
  list.size = size;
  list.top = y;
  list.lineHeight = kListSpacing * size;
  list.lines = columns.lines;
  for (double left : columns.left) list.columnLeft.push_back(listLeft + left);
  y += list.lines * list.lineHeight + kGap;
  for (const std::string& line : under) addLine(l.below, line, false, underSize(size));
  return l;
}

}  // namespace qx
