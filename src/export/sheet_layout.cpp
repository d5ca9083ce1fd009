#include "export/sheet_layout.h"

#include <algorithm>
#include <optional>

#include "export/sheet_font.h"

namespace qx {
namespace {

constexpr double kTitleSize = 22;
constexpr double kKeyTitleSize = 16;  // the key is the teacher's
constexpr double kSubtitleSize = 13;
constexpr double kNameLineSize = 12;
// The lines under the word list, in type of this share of the list's,
// within these sizes.
constexpr double kUnderShare = 0.75;
constexpr double kLeastUnderSize = 8, kLargestUnderSize = 13;
constexpr double kLargestWordSize = 20;
constexpr double kSmallestWordSize = 4;  // below legible, only so that every list stays on its page
constexpr double kWordSizeStep = 0.5;
constexpr double kLeastGridShare = 0.9;  // the grid keeps this much of its widest cell while words grow
constexpr double kLineSpacing = 1.35;    // line height in font sizes
constexpr double kListSpacing = 1.25;    // the same in a list
constexpr double kColumnGap = 1.6;       // between list columns, in font sizes
constexpr double kGap = 16;
constexpr double kSlotGap = 2 * kGap;  // between two sheets side by side on a page
constexpr double kLabelCells = 0.8;    // the key's band of column and row numbers, in cells
constexpr double kLabelShare = 0.42;   // their type, in cells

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
      c.width +=
          size * *std::max_element(widths.begin() + first, widths.begin() + std::min(n, first + lines));
    }
    c.fits = c.width <= room;
    if (c.fits) break;
  }
  return c;
}

// A paragraph of the regular face, measured once, to be set in lines that
// fit a width at any size: its own lines where each fits, else as many
// words on each line as fit (a word wider than the width alone).
class WrappedParagraph {
 public:
  explicit WrappedParagraph(const Paragraph& paragraph) : lines_(paragraph) {
    space_ = textAdvance(false, " ");
    for (const std::string& line : paragraph) {
      widestLine_ = std::max(widestLine_, textAdvance(false, line));
      for (size_t at = 0; at < line.size();) {
        const size_t end = std::min(line.find(' ', at), line.size());
        words_.push_back(line.substr(at, end - at));
        widths_.push_back(textAdvance(false, words_.back()));
        at = end + 1;
      }
    }
  }

  std::vector<std::string> linesAt(double size, double width) const {
    if (size * widestLine_ <= width) return lines_;
    std::vector<std::string> lines;
    double used = 0;
    for (size_t i = 0; i < words_.size(); ++i) {
      const double more = size * (space_ + widths_[i]);
      if (lines.empty() || used + more > width) {
        lines.push_back(words_[i]);
        used = size * widths_[i];
      } else {
        lines.back() += " " + words_[i];
        used += more;
      }
    }
    return lines;
  }

 private:
  std::vector<std::string> lines_;  // as a full page sets them
  double widestLine_ = 0;
  std::vector<std::string> words_;
  std::vector<double> widths_;  // the words' and the space's, at size 1
  double space_ = 0;
};

// The lines above the grid: the title, the puzzle's number in a set and
// the name line; on the key "Answer key", the number, the title and the seed.
struct HeadingLine {
  std::string text;
  bool bold;
  double size;
};
std::vector<HeadingLine> headingOf(const Puzzle& p, const SheetOptions& options, bool keyPage, int number) {
  std::vector<HeadingLine> lines;
  const std::string title = p.title;
  const std::string numbered = std::to_string(number);
  if (keyPage) {
    lines.push_back({number > 0 ? "Answer key, puzzle " + numbered : "Answer key", true, kKeyTitleSize});
    std::string made = title;
    if (options.keySeed && p.seed)
      made += (title.empty() ? "Seed " : " (seed ") + std::to_string(*p.seed) + (title.empty() ? "" : ")");
    if (!made.empty()) lines.push_back({made, false, kSubtitleSize});
  } else {
    if (!title.empty()) lines.push_back({title, true, kTitleSize});
    if (number > 0)
      lines.push_back({"Puzzle " + numbered, title.empty(), title.empty() ? kTitleSize : kSubtitleSize});
    if (options.nameLine) lines.push_back({kNameLine, false, kNameLineSize});
  }
  return lines;
}

// The list's type, and whether the sheet is legible with it. `cellFor`
// gives the grid's cell beside the list in type of a size, nothing where
// the list does not fit the width. The type grows while the grid keeps
// most of the cell it has beside the least legible type, up to the size of
// the grid's letters; where even the least leaves the grid too small, the
// type shrinks below it.
struct ListType {
  double size;
  bool legible;
};
template <class CellFor>
ListType listTypeOf(const CellFor& cellFor, int entries, double legibleCell, double legibleWordSize) {
  const double leastSize =
      std::max(legibleWordSize, entries <= kShortList ? kShortListWordSize : kLegibleWordSize);
  const std::optional<double> besideLeast = cellFor(leastSize);
  if (besideLeast && *besideLeast >= legibleCell) {
    const double leastCell = std::max(legibleCell, kLeastGridShare * *besideLeast);
    double size = kLargestWordSize;
    for (; size > leastSize; size -= kWordSizeStep) {
      const std::optional<double> cell = cellFor(size);
      if (cell && *cell >= leastCell && size <= kLetterShare * *cell) break;
    }
    return {size, true};
  }
  for (double size = leastSize - kWordSizeStep; size >= kSmallestWordSize; size -= kWordSizeStep) {
    const std::optional<double> cell = cellFor(size);
    if (cell && *cell >= legibleCell) return {size, false};
  }
  return {kSmallestWordSize, false};
}

}  // namespace

SheetLine centredLine(const std::string& text, bool bold, double size, double centre, double width,
                      double y) {
  const double w = size * textAdvance(bold, text);
  const double fitted = w > width ? size * width / w : size;
  return {text, bold, fitted, centre - w * fitted / size / 2, y + kCapHeight * fitted};
}

Point SheetList::originOf(int i) const {
  return {columnLeft[i / lines], top + (i % lines) * lineHeight + kCapHeight * size};
}

Point paperSize(Paper paper) { return paper == Paper::A4 ? Point{595.276, 841.890} : Point{612, 792}; }

SheetLayout sheetLayout(const Puzzle& p, const SheetOptions& options, bool keyPage, const SheetPlace& place,
                        const std::optional<SheetFrame>& given) {
  SheetLayout l;
  const Point page = given ? given->page : paperSize(options.paper);
  l.width = page.x;
  l.height = page.y;
  l.keyPage = keyPage;
  l.lowercase = options.lowercase;
  // The sheet's share of the page, side by side with the others.
  const SheetFrame frame = given.value_or(SheetFrame{
      page, kSheetMargin, kSheetMargin, l.width - 2 * kSheetMargin, l.height - 2 * kSheetMargin, 0, 0, 0});
  const double inner = (frame.width - (place.perPage - 1) * kSlotGap) / place.perPage;
  const double centre = frame.left + place.slot * (inner + kSlotGap) + inner / 2;
  double y = frame.top;
  const double bottom = frame.top + frame.height;
  const auto addLine = [&](std::vector<SheetLine>& lines, const std::string& text, bool bold, double size) {
    lines.push_back(centredLine(text, bold, size, centre, inner, y));
    y += kLineSpacing * lines.back().size;
  };

  for (const HeadingLine& line : headingOf(p, options, keyPage, place.number))
    addLine(l.above, line.text, line.bold, std::max(line.size, frame.legibleTextSize));
  if (!l.above.empty()) y += kGap;

  l.list.heading = {keyPage ? kKeyListHeading : "FIND:", true, 0, 0, 0};  // bold, in the list's type
  for (const PlacedEntry& w : listedPlacements(p))
    l.list.entries.push_back(keyPage ? keyEntry(p, w, options.lowercase)
                                     : shownText(p.entryOf(w).shown, options.lowercase));
  std::vector<double> widths;
  for (const std::string& e : l.list.entries) widths.push_back(textAdvance(false, e));
  const double headingWidth = textAdvance(true, l.list.heading.text);
  std::vector<WrappedParagraph> under;
  for (const Paragraph& paragraph :
       keyPage ? paragraphsUnderKey(p, options) : paragraphsUnderWords(p, options))
    under.emplace_back(paragraph);

  const auto underSize = [](double listSize) {
    return std::clamp(kUnderShare * listSize, kLeastUnderSize, kLargestUnderSize);
  };
  const double labelCells = keyPage ? kLabelCells : 0;
  const double room = bottom - y;
  const double widestCell = inner / (p.grid.cols() + labelCells);
  Columns columns;
  // The lines under the list, broken to fit the sheet's width.
  const auto underLines = [&](double listSize) {
    std::vector<std::string> lines;
    for (const WrappedParagraph& paragraph : under)
      for (std::string& line : paragraph.linesAt(underSize(listSize), inner))
        lines.push_back(std::move(line));
    return lines;
  };
  // The list with its heading, a gap above and below, and the lines under it.
  const auto aroundListFor = [&](double size) {
    return 2 * kGap + (columns.lines + 1) * kListSpacing * size +
           underLines(size).size() * kLineSpacing * underSize(size);
  };
  const auto cellFor = [&](double size) -> std::optional<double> {
    columns = columnsFor(widths, size, inner);
    if (!columns.fits) return std::nullopt;
    return std::min(widestCell, (room - aroundListFor(size)) / (p.grid.rows() + labelCells));
  };

  const double legibleCell = std::max(frame.legibleCell, keyPage             ? kLegibleKeyCell
                                                         : place.perPage > 1 ? kLegibleSharedCell
                                                                             : kLegibleCell);
  const ListType type =
      listTypeOf(cellFor, static_cast<int>(l.list.entries.size()), legibleCell, frame.legibleWordSize);
  const double size = type.size;
  l.cell = std::max(0.0, cellFor(size).value_or(0));  // and `columns` for this size
  l.legible = type.legible && l.cell >= legibleCell;

  l.labelSize = kLabelShare * l.cell * (keyPage ? 1 : 0);
  l.gridLeft = centre - (p.grid.cols() + labelCells) * l.cell / 2 + labelCells * l.cell;
  l.gridTop = y + labelCells * l.cell;
  y = l.gridTop + p.grid.rows() * l.cell + kGap;

  SheetList& list = l.list;
  const double listLeft = centre - std::max(columns.width, std::min(inner, headingWidth * size)) / 2;
  list.heading.size = std::min(size, inner / headingWidth);  // a long heading narrows to the sheet's width
  list.heading.left = listLeft;
  list.heading.baseline = y + kCapHeight * size;
  y += kListSpacing * size;
  list.size = size;
  list.top = y;
  list.lineHeight = kListSpacing * size;
  list.lines = columns.lines;
  for (double left : columns.left) list.columnLeft.push_back(listLeft + left);
  y += list.lines * list.lineHeight + kGap;
  for (const std::string& line : underLines(size)) addLine(l.below, line, false, underSize(size));
  return l;
}

}  // namespace qx
