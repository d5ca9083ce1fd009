// The 80 x 25 text console as memory: cells of (code page 437 code, colour),
// the cursor with its pending state after column 80, and the line-end and
// scrolling rule. Knows nothing of terminals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qx {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
// The normal text colour, 7 on 0, in which the screen starts.
inline constexpr uint8_t kNormalFg = 7;
inline constexpr uint8_t kNormalBg = 0;

struct Cell {
  uint8_t code = ' ';
  uint8_t fg = kNormalFg;  // 0 to 15, plus 16 for blinking
  uint8_t bg = kNormalBg;  // 0 to 7
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  Screen();
  virtual ~Screen() = default;

  // Blanks rows 1 to 25 in the current background; cursor to row 1, column 1.
  void clear();
  // Cursor to (row, col). Column 81 puts the cursor in the pending state
  // behind column 80, where col() reported it.
  void locate(int row, int col);
  void setColour(int fg, int bg);
  void setNormalColour() { setColour(kNormalFg, kNormalBg); }
  // Writes code page 437 bytes at the cursor, wrapping like running text.
  void write(std::string_view text);
  void writeChar(uint8_t code);
  // Cursor to column 1 of the next row; on row 24 or 25 rows 1 to 24 scroll
  // up instead and the cursor goes to row 24. Row 25 never scrolls.
  void endLine();
  // Blanks up to column n; from beyond column n, ends the line first.
  void moveToColumn(int n);
  void writeBlanks(int n);
  // Sign position (blank or "-"), the digits, one trailing blank.
  void writeInteger(long value);

  // While pending, the cursor reports its row and column 81.
  int row() const { return row_; }
  int col() const { return pending_ ? kScreenCols + 1 : col_; }
  int fg() const { return fg_; }
  int bg() const { return bg_; }

  const Cell& cellAt(int row, int col) const;
  uint8_t charAt(int row, int col) const { return cellAt(row, col).code; }
  // The codes of one row, 80 bytes.
  std::string rowText(int row) const;

  // Bumped by every change, so a painter can tell whether to paint.
  uint64_t version() const { return version_; }
  // Bumped by every clear and every scroll: while it stays the same, what
  // was drawn is still where it was drawn, unless written over.
  uint64_t clearsAndScrolls() const { return clearsAndScrolls_; }

 private:
  void scrollUp();

  std::array<std::array<Cell, kScreenCols>, kScreenRows> cells_{};
  int row_ = 1;
  int col_ = 1;
  bool pending_ = false;
  uint8_t fg_ = kNormalFg;
  uint8_t bg_ = kNormalBg;
  uint64_t version_ = 0;
  uint64_t clearsAndScrolls_ = 0;
};

// The integer format of the console, the files and the printer: sign
// position, digits, one trailing blank.
std::string integerText(long value);
// The same, formatted into the caller's buffer without allocating.
std::string_view integerChars(long value, char (&buffer)[24]);

}  // namespace qx
