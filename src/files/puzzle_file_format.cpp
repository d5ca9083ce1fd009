#include "files/puzzle_file_format.h"

#include <cstddef>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "state/decimal_number.h"

namespace qx {

namespace {

// Walks through the bytes item by item; reading past the end is error 62.
class ItemReader {
 public:
  explicit ItemReader(const std::string& bytes) : bytes_(bytes) {}

  // Everything up to the line end, which is consumed.
  std::string line() {
    requireMore();
    size_t end = bytes_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) end = bytes_.size();
    std::string text = bytes_.substr(pos_, end - pos_);
    pos_ = end;
    skipLineEnd();
    return text;
  }

  // Leading blanks skipped; ends at a comma (consumed) or the line end.
  std::string item() {
    requireMore();
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
    size_t end = bytes_.find_first_of(",\r\n", pos_);
    if (end == std::string::npos) end = bytes_.size();
    std::string text = bytes_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < bytes_.size() && bytes_[pos_] == ',')
      ++pos_;
    else
      skipLineEnd();
    return text;
  }

  // A decimal integer; an empty item is 0.
  int16_t integer() {
    std::string text = item();
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.empty()) return 0;
    const DecimalNumber n = scanDecimal(text, false);
    if (n.end != text.size() || n.digits == 0) throw PlatformError{err::IllegalFunctionCall};
    const long value = n.negative ? -n.whole : n.whole;
    if (!inIntegerRange(value)) throw PlatformError{err::Overflow};
    return static_cast<int16_t>(value);
  }

  // Every item takes at least one byte, so this bounds the items still there.
  size_t bytesLeft() const { return bytes_.size() - pos_; }

 private:
  void requireMore() const {
    if (pos_ >= bytes_.size()) throw PlatformError{err::InputPastEnd};
  }
  // CR LF, or a lone CR or LF.
  void skipLineEnd() {
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  }

  const std::string& bytes_;
  size_t pos_ = 0;
};

int16_t gridSide(ItemReader& in) {
  int16_t side = in.integer();
  if (side < 0 || side > kLargestGridSide) throw PlatformError{err::SubscriptOutOfRange};
  return side;
}

// The words of a word text, as its normal form would count them.
size_t wordsIn(const std::string& text) {
  size_t words = 0;
  for (size_t i = 0; i < text.size(); ++i)
    words += text[i] != ' ' && (i + 1 == text.size() || text[i + 1] == ' ');
  return words;
}

void addLine(std::string& out, const std::string& text) { out += text + kLineEnd; }

void addInteger(std::string& out, long value) { addLine(out, integerText(value)); }

}  // namespace

std::string writePuzzleFile(const PuzzleFileRecord& r) {
  std::string out;
  addLine(out, r.storedWords);
  addLine(out, r.puzzleTitle);
  addLine(out, r.fileName);
  addInteger(out, r.wordCount);
  for (int i = 0; i <= r.wordCount; ++i) {
    addLine(out, r.WordList[i]);
    addInteger(out, r.PlacedFlags[i]);
    for (int field = stack::wordIndex; field <= stack::startRow; ++field)
      addInteger(out, r.PlacementStack.at(i, field));
  }
  addInteger(out, r.gridCols);
  addInteger(out, r.gridRows);
  for (int y = 1; y <= r.gridRows; ++y) {
    std::string gridLine;
    for (int x = 1; x <= r.gridCols; ++x) gridLine += r.PuzzleGrid.at(x, y);
    addLine(out, gridLine);
  }
  addLine(out, r.firstWordText);
  return out;
}

PuzzleFileRecord readPuzzleFile(const std::string& bytes) {
  ItemReader in(bytes);
  PuzzleFileRecord r;
  r.storedWords = in.line();
  if (wordsIn(r.storedWords) > static_cast<size_t>(kMostWords)) throw PlatformError{err::Overflow};
  r.puzzleTitle = in.line();
  r.fileName = in.line();
  r.wordCount = in.integer();
  if (r.wordCount < 0) throw PlatformError{err::SubscriptOutOfRange};
  // Six items per slot, then the two sides and the first word: a count the
  // rest of the file cannot hold means the file ends too early.
  const size_t itemsAhead = 6 * (static_cast<size_t>(r.wordCount) + 1) + 3;
  if (itemsAhead > in.bytesLeft()) throw PlatformError{err::InputPastEnd};

  r.WordList.redim(r.wordCount + 1);
  r.PlacedFlags.redim(r.wordCount);
  r.PlacementStack.redim(r.wordCount);
  for (int i = 0; i <= r.wordCount; ++i) {
    r.WordList[i] = in.item();
    r.PlacedFlags[i] = in.integer();
    for (int field = stack::wordIndex; field <= stack::startRow; ++field)
      r.PlacementStack.at(i, field) = in.integer();
  }
  r.gridCols = gridSide(in);
  r.gridRows = gridSide(in);
  r.PuzzleGrid.redim(r.gridCols, r.gridRows);
  for (int y = 1; y <= r.gridRows; ++y) {
    std::string gridLine = in.item();
    for (int x = 1; x <= r.gridCols && x <= static_cast<int>(gridLine.size()); ++x)
      r.PuzzleGrid.at(x, y) = gridLine.substr(x - 1, 1);
  }
  r.firstWordText = in.item();
  return r;
}

}  // namespace qx
