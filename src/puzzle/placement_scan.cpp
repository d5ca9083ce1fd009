/*
 * Copies the puzzle grid into a flat byte board and puts a scan's latest candidate on the status
 * rows. A scan opens with begin, note records its candidates, and show writes the waiting one and
 * sets its position, path text and empty count in the program state. The board is read only when
 * show runs, so that has to happen before the candidate's word is stored there.
 */
#include "puzzle/placement_scan.h"

#include "platform/failure.h"

namespace qx {

void SearchBoard::load(const ProgramState& s) {
  // A stride of 21 allows 19 cells a side, which leaves a border of zero cells at 0 and 20.
  if (s.gridCols > kStride - 2 || s.gridRows > kStride - 2) throw PlatformError{err::SubscriptOutOfRange};
  cells_.fill(0);
  for (int col = 1; col <= s.gridCols; ++col)
    for (int row = 1; row <= s.gridRows; ++row) {
      const std::string& cell = s.PuzzleGrid.at(col, row);
      set(index(col, row), cell.empty() ? 0 : static_cast<uint8_t>(cell[0]));
    }
}

void CandidateStatus::begin(ProgramState& s, const SearchBoard& board, const std::string& word,
                            std::string_view name, int step) {
  // The waiting candidate belongs to the previous scan, so it goes out before that scan's word,
  // name and step are replaced.
  show(s, board);
  word_ = &word;
  name_ = name;
  step_ = step;
  numbersPrefix_ = 0;
  append("Lvl=");
  appendInteger(s.searchLevel);
  append("Tw=");
  appendInteger(s.trialWord);
  append("Hp=");
  // The two numbers of the position: sign position, digits, trailing blank;
  // "Vp=" between them.
  fixedLength_ = numbersPrefix_ + 2 + 3 + 2;
}

void CandidateStatus::append(std::string_view text) {
  text.copy(numbers_.data() + numbersPrefix_, text.size());
  numbersPrefix_ += static_cast<int>(text.size());
}

void CandidateStatus::appendInteger(long value) {
  char buffer[24];
  append(integerChars(value, buffer));
}

void CandidateStatus::writeNumbers(ProgramState& s) {
  // Restored at the end, so that the next position overwrites this one behind the same prefix.
  const int prefix = numbersPrefix_;
  appendInteger(hPos_);
  append("Vp=");
  appendInteger(vPos_);
  s.console.locate(25, 1);
  s.console.write(std::string_view(numbers_.data(), static_cast<size_t>(numbersPrefix_)));
  numbersPrefix_ = prefix;
}

void CandidateStatus::writePath(ProgramState& s, int row, std::string_view path) {
  line_.assign(path);
  line_ += kTenSpaces;
  s.console.locate(row, 1);
  s.console.write(line_);
}

void CandidateStatus::show(ProgramState& s, const SearchBoard& board) {
  if (!pending_) return;
  pending_ = false;
  const std::string& word = *word_;
  const int n = static_cast<int>(word.size());
  read_.clear();
  for (int i = 0, cell = first_; i < n; ++i, cell += step_) read_ += static_cast<char>(board[cell]);
  s.pathText = read_;
  s.emptyCount = 0;
  // For CAT over an empty cell, an A and an empty cell, emptyCount becomes 2 and pathText CAT; a
  // letter that differs stays as read.
  for (int i = 0; i < n; ++i) {
    if (static_cast<uint8_t>(s.pathText[i]) == emptyCellMark) {
      ++s.emptyCount;
      s.pathText[i] = word[i];
    }
  }
  s.hPos = hPos_;
  s.vPos = vPos_;

  // The same characters as the candidate's own writes, joined where they
  // follow each other.
  writeNumbers(s);
  writePath(s, 24, read_);
  line_.assign(name_);
  line_ += kTenSpaces;
  s.console.locate(24, 34);
  s.console.write(line_);
  writePath(s, 23, s.pathText);
}

}  // namespace qx
