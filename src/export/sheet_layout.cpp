#include "export/sheet_layout.h"

#include <algorithm>

#include "export/cairo_sheet.h"

namespace qx {
namespace {

constexpr double kTitleSize = 22;
constexpr double kSubtitleSize = 13;
constexpr double kFindSize = 11;
constexpr double kHintSize = 10.5;
constexpr double kLargestCell = 48;      // a cell of 17 mm, for the small grids of young solvers
constexpr double kLargestWordSize = 12;  // the word list shrinks from here...
constexpr double kSmallestWordSize = 6;  // ...down to this, so that 95 long words fit
constexpr double kWordSizeStep = 0.5;
constexpr double kLeastGridShare = 0.75;  // the grid keeps this much of its widest cell while words shrink
constexpr double kLineSpacing = 1.35;     // line height in font sizes
constexpr double kColumnGap = 1.6;        // between word columns, in font sizes
constexpr double kGap = 16;

// The size at which `text` fits the width, at most `size`.
double fittingSize(cairo_t* cr, const std::string& text, bool bold, double size, double width) {
  setSheetFont(cr, bold, size);
  const double w = textWidth(cr, text);
  return w > width ? size * width / w : size;
}

}  // namespace

Point paperSize(Paper paper) { return paper == Paper::A4 ? Point{595.276, 841.890} : Point{612, 792}; }

SheetLayout sheetLayout(const FinishedPuzzle& p, Paper paper, bool keyPage) {
  const CairoSurface surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
  const CairoContext context(cairo_create(surface.get()));
  cairo_t* cr = context.get();

  SheetLayout l;
  const Point page = paperSize(paper);
  l.width = page.x;
  l.height = page.y;
  const double inner = l.width - 2 * kSheetMargin;
  double y = kSheetMargin;
  const auto addLine = [&](std::vector<SheetLine>& lines, const std::string& text, bool bold, double size) {
    const double fitted = fittingSize(cr, text, bold, size, inner);
    lines.push_back({text, bold, fitted, y + kCapHeight * fitted});
    y += kLineSpacing * fitted;
  };

  const std::string title = sheetText(p.title);
  if (keyPage) addLine(l.above, "Answer key", true, kTitleSize);
  if (!title.empty()) addLine(l.above, title, !keyPage, keyPage ? kSubtitleSize : kTitleSize);
  if (!l.above.empty()) y += kGap;
  l.gridTop = y;

  // Below the grid: "FIND:", the word lines and the two hint lines.
  const double hintHeight = 2 * kLineSpacing * kHintSize;
  const double fixedBelow = kGap + kLineSpacing * kFindSize + kGap + hintHeight;
  const double room = l.height - kSheetMargin - l.gridTop;
  const double widestCell = std::min(kLargestCell, inner / p.cols);

  const auto cellFor = [&](double wordSize) {
    setSheetFont(cr, false, wordSize);
    double widest = 0;
    for (const std::string& w : p.words) widest = std::max(widest, textWidth(cr, w));
    const double gap = kColumnGap * wordSize;
    l.wordSize = wordSize;
    l.columnWidth = widest + gap;
    l.columns =
        WordColumns(static_cast<int>(p.words.size()), static_cast<int>((inner + gap) / l.columnWidth));
    l.lineHeight = kLineSpacing * wordSize;
    const double below = fixedBelow + l.columns.lines * l.lineHeight;
    return std::min(widestCell, (room - below) / p.rows);
  };
  if (keyPage) {
    l.cell = sheetLayout(p, paper, false).cell;
  } else {
    double size = kLargestWordSize;
    l.cell = cellFor(size);
    while (l.cell < kLeastGridShare * widestCell && size > kSmallestWordSize) {
      size -= kWordSizeStep;
      l.cell = cellFor(size);
    }
  }
  l.gridLeft = (l.width - p.cols * l.cell) / 2;
  if (keyPage) return l;

  y = l.gridTop + p.rows * l.cell + kGap;
  l.find = {"FIND:", true, kFindSize, y + kCapHeight * kFindSize};
  y += kLineSpacing * kFindSize;
  l.wordTop = y;
  l.wordLeft = (l.width - (l.columns.columns * l.columnWidth - kColumnGap * l.wordSize)) / 2;
  y += l.columns.lines * l.lineHeight + kGap;
  for (const std::string& line : hintLines(p)) addLine(l.below, line, false, kHintSize);
  return l;
}

}  // namespace qx
