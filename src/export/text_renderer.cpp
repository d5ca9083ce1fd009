// The puzzle as plain text: the title, the grid with a blank between the
// letters, the words in columns, the hint; the key after it.
#include <algorithm>

#include "export/renderers.h"
#include "export/sheet_text.h"

namespace qx {
namespace {

constexpr int kLineWidth = 76;  // a word column line fits an 80-column screen
constexpr int kColumnGap = 3;

std::string spaced(const std::string& letters) {
  std::string line;
  for (char c : letters) {
    if (!line.empty()) line += ' ';
    line += c;
  }
  return line + "\n";
}

std::string wordLines(const std::vector<std::string>& words) {
  size_t longest = 0;
  for (const std::string& w : words) longest = std::max(longest, w.size());
  const int width = static_cast<int>(longest) + kColumnGap;
  const WordColumns layout(static_cast<int>(words.size()), (kLineWidth + kColumnGap) / width);
  std::vector<std::string> lines(layout.lines);
  for (int i = 0; i < static_cast<int>(words.size()); ++i) {
    std::string& line = lines[layout.lineOf(i)];
    line.resize(static_cast<size_t>(layout.columnOf(i) * width), ' ');
    line += words[i];
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

std::string renderText(const FinishedPuzzle& p, bool withKey) {
  std::string text;
  if (!p.title.empty()) text += sheetText(p.title) + "\n\n";
  for (const std::string& row : p.grid) text += spaced(row);
  text += "\nFIND:\n" + wordLines(p.words) + "\n";
  for (const std::string& line : hintLines(p)) text += line + "\n";
  if (withKey) {
    text += "\nAnswer key\n\n";
    const std::vector<std::vector<bool>> fill = fillCells(p);
    for (int r = 0; r < p.rows; ++r) {
      std::string row = p.grid[r];
      for (int c = 0; c < p.cols; ++c)
        if (fill[r][c]) row[c] = '.';
      text += spaced(row);
    }
  }
  return text;
}

}  // namespace qx
