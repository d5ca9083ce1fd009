#include "export/sheet_text.h"

#include <algorithm>

#include "platform/cp437.h"

namespace qx {

std::string sheetText(const std::string& cp437) {
  std::string shown = cp437;
  std::replace(shown.begin(), shown.end(), '\0', ' ');
  return cp437ToUtf8(shown);
}

std::array<std::string, 2> hintLines(const FinishedPuzzle& p) {
  return {"To start you off, " + p.hintWord + " is across the bottom,",
          "from left to right, ending at the right edge."};
}

WordColumns::WordColumns(int words, int columnsWanted) {
  const int wanted = std::clamp(columnsWanted, 1, std::max(words, 1));
  lines = (words + wanted - 1) / wanted;
  // Fewer columns may hold the same lines (7 words in 6 columns take 2
  // lines, which 4 columns hold too); the last column is never empty.
  columns = lines == 0 ? 0 : (words + lines - 1) / lines;
}

}  // namespace qx
