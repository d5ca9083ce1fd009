// The puzzle as plain text: the title, the grid with a blank between the
// letters, the words in columns, the lines under them; the key after it.
#include <algorithm>

#include "export/renderers.h"
#include "export/sheet_text.h"

namespace qx {
namespace {

constexpr int kLineWidth = 76;  // a word column line fits an 80-column screen
constexpr int kColumnGap = 3;

// A row of cells, each as shown, a blank between them; a shaped grid's
// row ends at its last cell.
std::string spaced(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) {
    if (!line.empty()) line += ' ';
    line += cell;
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line + "\n";
}

std::string spaced(const engine::Word& letters, bool lowercase) {
  std::vector<std::string> cells;
  for (const char32_t c : letters) cells.push_back(shownLetter(c, lowercase));
  return spaced(cells);
}

// The lines of paragraphs, a message's blanks with plain blanks between them.
std::string paragraphLines(const std::vector<Paragraph>& paragraphs) {
  std::string text;
  for (const Paragraph& paragraph : paragraphs)
    for (std::string line : paragraph) {
      for (size_t at; (at = line.find(kNoBreakSpace)) != std::string::npos;)
        line.replace(at, std::string_view(kNoBreakSpace).size(), " ");
      text += line + "\n";
    }
  return text;
}

// The characters a UTF-8 text takes on a line.
int shownLength(const std::string& utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// UTF-8 entries in columns read down each, as wide as the longest entry.
std::string wordLines(const std::vector<std::string>& words) {
  int longest = 0;
  for (const std::string& w : words) longest = std::max(longest, shownLength(w));
  const int width = longest + kColumnGap;
  const WordColumns layout(static_cast<int>(words.size()), (kLineWidth + kColumnGap) / width);
  std::vector<std::string> lines(layout.lines);
  std::vector<int> lengths(layout.lines);
  for (int i = 0; i < static_cast<int>(words.size()); ++i) {
    const int line = layout.lineOf(i);
    const int start = layout.columnOf(i) * width;
    lines[line].append(static_cast<size_t>(start - lengths[line]), ' ');
    lines[line] += words[i];
    lengths[line] = start + shownLength(words[i]);
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

std::string renderText(const Puzzle& p, bool withKey, const SheetOptions& options) {
  std::string text;
  if (!p.title.empty()) text += p.title + "\n";
  if (options.nameLine) text += std::string(kNameLine) + "\n";
  if (!text.empty()) text += "\n";
  for (int r = 1; r <= p.grid.rows(); ++r) text += spaced(p.grid.rowText(r), options.lowercase);
  const std::vector<PlacedEntry> listed = listedPlacements(p);
  std::vector<std::string> words;
  for (const PlacedEntry& w : listed) words.push_back(shownText(p.entryOf(w).shown, options.lowercase));
  text += "\nFIND:\n" + wordLines(words);
  const std::vector<Paragraph> under = paragraphsUnderWords(p, options);
  if (!under.empty()) text += "\n";
  text += paragraphLines(under);
  if (withKey) {
    text += "\nAnswer key\n\n";
    // The fill letters as '.', a message's letters in the other case.
    const std::vector<std::vector<bool>> fill = fillCells(p);
    for (int r = 0; r < p.grid.rows(); ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < p.grid.cols(); ++c) {
        const engine::Letter letter = p.grid.at(c + 1, r + 1);
        row.push_back(!fill[r][c] ? shownLetter(letter, options.lowercase)
                      : p.message ? shownLetter(letter, !options.lowercase)
                                  : ".");
      }
      text += spaced(row);
    }
    std::vector<std::string> entries;
    for (const PlacedEntry& w : listed) entries.push_back(keyEntry(p, w, options.lowercase));
    text += "\n" + std::string(kKeyListHeading) + "\n" + wordLines(entries);
    const std::vector<Paragraph> underKey = paragraphsUnderKey(p, options);
    if (!underKey.empty()) text += "\n" + paragraphLines(underKey);
  }
  return text;
}

}  // namespace qx
