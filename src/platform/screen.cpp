/*
 * Keeps an 80 by 25 grid of coloured cells and a cursor through which text is written. Filling
 * column 80 leaves the cursor there, marked pending; the next character ends the line first, so a
 * full row does not scroll until more text follows. Changes to cells raise a version count, and
 * clearing and scrolling raise a second count as well.
 */
#include "platform/screen.h"

#include <algorithm>

#include "platform/failure.h"

namespace qx {

Screen::Screen() { clear(); }

void Screen::clear() {
  for (auto& line : cells_) line.fill(Cell{' ', fg_, bg_});
  row_ = 1;
  col_ = 1;
  pending_ = false;
  ++version_;
  ++clearsAndScrolls_;
}

void Screen::locate(int row, int col) {
  if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols + 1)
    throw PlatformError{err::IllegalFunctionCall};
  row_ = row;
  pending_ = col == kScreenCols + 1;
  col_ = pending_ ? kScreenCols : col;
}

void Screen::setColour(int fg, int bg) {
  if (fg < 0 || fg > 31 || bg < 0 || bg > 15) throw PlatformError{err::IllegalFunctionCall};
  fg_ = static_cast<uint8_t>(fg);
  bg_ = static_cast<uint8_t>(bg & 7);
}

void Screen::writeChar(uint8_t code) {
  if (pending_) endLine();
  cells_[row_ - 1][col_ - 1] = Cell{code, fg_, bg_};
  if (col_ < kScreenCols)
    ++col_;
  else
    pending_ = true;
  ++version_;
}

void Screen::write(std::string_view text) {
  // Runs that fit the current row go in one pass; the wrap goes through
  // writeChar so it follows the line-end rule.
  while (!text.empty()) {
    if (pending_) {
      writeChar(static_cast<uint8_t>(text.front()));
      text.remove_prefix(1);
      continue;
    }
    // From column 78 there is room for 3: of "ABCDE", "ABC" fills the row and sets pending, "D"
    // wraps through writeChar, and "E" goes out in another pass.
    const size_t room = static_cast<size_t>(kScreenCols - col_ + 1);
    const size_t run = std::min(room, text.size());
    Cell* cell = &cells_[row_ - 1][col_ - 1];
    const Cell colours{0, fg_, bg_};  // read once: a cell's bytes may alias them
    for (size_t i = 0; i < run; ++i) cell[i] = Cell{static_cast<uint8_t>(text[i]), colours.fg, colours.bg};
    col_ += static_cast<int>(run);
    if (col_ > kScreenCols) {
      col_ = kScreenCols;
      pending_ = true;
    }
    ++version_;
    text.remove_prefix(run);
  }
}

void Screen::endLine() {
  pending_ = false;
  col_ = 1;
  if (row_ >= kScreenRows - 1) {
    scrollUp();
    row_ = kScreenRows - 1;
  } else {
    ++row_;
  }
  ++version_;
}

void Screen::scrollUp() {
  // Going top down reads each row before it is overwritten. Indexes 0 to 22 take the row below,
  // index 23 (row 24) is blanked, and row 25 stays as it is.
  for (int r = 0; r < kScreenRows - 2; ++r) cells_[r] = cells_[r + 1];
  cells_[kScreenRows - 2].fill(Cell{' ', fg_, bg_});
  ++clearsAndScrolls_;
}

void Screen::moveToColumn(int n) {
  if (n < 1 || n > kScreenCols) throw PlatformError{err::IllegalFunctionCall};
  // A pending cursor counts as column 81, beyond any n accepted here, so it ends the line even for
  // n = 80.
  if (col() > n) endLine();
  // The blanks end before column 80, so they never wrap: one pass.
  if (col_ >= n) return;
  Cell* cell = &cells_[row_ - 1][0];
  const Cell blank{' ', fg_, bg_};
  for (int c = col_; c < n; ++c) cell[c - 1] = blank;
  col_ = n;
  ++version_;
}

void Screen::writeBlanks(int n) {
  for (int i = 0; i < n; ++i) writeChar(' ');
}

void Screen::writeInteger(long value) {
  char text[24];
  write(integerChars(value, text));
}

const Cell& Screen::cellAt(int row, int col) const {
  if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols)
    throw PlatformError{err::IllegalFunctionCall};
  return cells_[row - 1][col - 1];
}

std::string Screen::rowText(int row) const {
  std::string text;
  for (int c = 1; c <= kScreenCols; ++c) text += static_cast<char>(charAt(row, c));
  return text;
}

// Fills the buffer backwards from its end, so the view lasts only as long as the buffer: -12 gives
// "-12 " and 0 gives " 0 ".
std::string_view integerChars(long value, char (&buffer)[24]) {
  char* end = buffer + sizeof buffer;
  char* p = end;
  *--p = ' ';
  // Negating as unsigned avoids overflow for the lowest long, which has no positive counterpart.
  unsigned long magnitude =
      value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  *--p = value < 0 ? '-' : ' ';
  return std::string_view(p, static_cast<size_t>(end - p));
}

std::string integerText(long value) {
  char buffer[24];
  return std::string(integerChars(value, buffer));
}

}  // namespace qx
