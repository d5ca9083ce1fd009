// The small value types that ProgramState holds: arrays dimensioned anew
// with checked access (an index outside them is error 9).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "make/limits.h"
#include "platform/failure.h"

namespace qx {

// Values indexed from 0, dimensioned anew as a whole.
template <class T>
class CheckedArray {
 public:
  CheckedArray() = default;
  explicit CheckedArray(int lastIndex) { redim(lastIndex); }
  // Dimensions anew with indexes 0 to lastIndex, all empty (or 0).
  void redim(int lastIndex) { items_.assign(lastIndex < 0 ? 0 : lastIndex + 1, T()); }
  T& operator[](int i) { return items_[check(i)]; }
  const T& operator[](int i) const { return items_[check(i)]; }
  int lastIndex() const { return static_cast<int>(items_.size()) - 1; }

 private:
  size_t check(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= items_.size()) throw PlatformError{err::SubscriptOutOfRange};
    return static_cast<size_t>(i);
  }
  std::vector<T> items_;
};

// Texts; the word list has slots 0 to wordCount + 1.
using TextArray = CheckedArray<std::string>;
// 16-bit integers (the placed flags: -1 placed, 0 not).
using IntArray = CheckedArray<int16_t>;

// Columns of the placement stack.
namespace stack {
enum Field { wordIndex = 0, direction = 1, startCol = 2, startRow = 3 };
}

// One row per search level, four 16-bit integers each.
class PlacementStackArray {
 public:
  void redim(int lastLevel) { rows_.assign(lastLevel < 0 ? 0 : lastLevel + 1, {0, 0, 0, 0}); }
  int16_t& at(int level, int field) { return rows_[check(level, field)][field]; }
  int16_t at(int level, int field) const { return rows_[check(level, field)][field]; }
  int lastLevel() const { return static_cast<int>(rows_.size()) - 1; }

 private:
  size_t check(int level, int field) const {
    if (level < 0 || static_cast<size_t>(level) >= rows_.size() || field < 0 || field > 3)
      throw PlatformError{err::SubscriptOutOfRange};
    return static_cast<size_t>(level);
  }
  std::vector<std::array<int16_t, 4>> rows_;
};

// The puzzle grid, indexed (column, row) from 0; each cell a text of one
// character (or empty, as column 0 and row 0 always are).
class PuzzleGridArray {
 public:
  void redim(int lastCol, int lastRow) {
    cols_ = lastCol < 0 ? 0 : lastCol + 1;
    rows_ = lastRow < 0 ? 0 : lastRow + 1;
    cells_.assign(static_cast<size_t>(cols_) * rows_, std::string());
  }
  std::string& at(int col, int row) { return cells_[check(col, row)]; }
  const std::string& at(int col, int row) const { return cells_[check(col, row)]; }
  int lastCol() const { return cols_ - 1; }
  int lastRow() const { return rows_ - 1; }

 private:
  size_t check(int col, int row) const {
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) throw PlatformError{err::SubscriptOutOfRange};
    return static_cast<size_t>(col) * rows_ + row;
  }
  int cols_ = 0;
  int rows_ = 0;
  std::vector<std::string> cells_;
};

// The six printer settings; the four code strings hold one byte per code.
struct PrinterDefinitionRecord {
  std::string printerName;
  std::string printerDevice;
  std::string tenCpiCodes;
  std::string twelveCpiCodes;
  std::string doubleWideOnCodes;
  std::string doubleWideOffCodes;
  bool operator==(const PrinterDefinitionRecord&) const = default;
};

}  // namespace qx
