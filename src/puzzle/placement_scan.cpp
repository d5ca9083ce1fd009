#include "puzzle/placement_scan.h"

#include "platform/failure.h"

namespace qx {

void SearchBoard::load(const ProgramState& s) {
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
  show(s, board);
  word_ = &word;
  name_ = name;
  step_ = step;
  level_ = s.searchLevel;
  trialWord_ = s.trialWord;
  char buffer[24];
  // "Lvl=", "Tw=", "Hp=", "Vp=", and each number's sign position and
  // trailing blank.
  fixedLength_ = 13 + static_cast<int>(integerChars(level_, buffer).size()) +
                 static_cast<int>(integerChars(trialWord_, buffer).size()) + 4;
}

void CandidateStatus::writeNumbers(ProgramState& s) const {
  Console& c = s.console;
  c.locate(25, 1);
  c.write("Lvl=");
  c.writeInteger(level_);
  c.write("Tw=");
  c.writeInteger(trialWord_);
  c.write("Hp=");
  c.writeInteger(hPos_);
  c.write("Vp=");
  c.writeInteger(vPos_);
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
  for (int i = 0; i < n; ++i) {
    if (static_cast<uint8_t>(s.pathText[i]) == emptyCellMark) {
      ++s.emptyCount;
      s.pathText[i] = word[i];
    }
  }
  s.hPos = hPos_;
  s.vPos = vPos_;

  Console& c = s.console;
  writeNumbers(s);
  c.locate(24, 1);
  c.write(read_);
  c.write(s.tenSpaces);
  c.locate(24, 34);
  c.write(name_);
  c.write(s.tenSpaces);
  c.locate(23, 1);
  c.write(s.pathText);
  c.write(s.tenSpaces);
}

}  // namespace qx
