#include "puzzle/search_screen.h"

#include "puzzle/puzzle_display.h"
#include "state/grid_cells.h"

namespace qx {

namespace {

// As row 24 shows them; "Down" has two blanks of its own.
constexpr std::array<std::string_view, engine::kDirectionCount> kStatusNames = {
    "Right", "Down  ", "Down Right", "Up Left", "Left", "Up", "Down Left", "Up Right"};

}  // namespace

std::string_view statusName(engine::Direction d) { return kStatusNames[static_cast<size_t>(d)]; }

void CandidateStatus::begin(ProgramState& s, const engine::Grid& grid, int level, int wordNumber,
                            const std::string& word, engine::Direction d) {
  show(s, grid);
  word_ = &word;
  name_ = statusName(d);
  step_ = engine::Grid::offset(d);
  numbersPrefix_ = 0;
  append("Lvl=");
  appendInteger(level);
  append("Tw=");
  appendInteger(wordNumber);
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
  const int prefix = numbersPrefix_;
  appendInteger(col_);
  append("Vp=");
  appendInteger(row_);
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

void CandidateStatus::show(ProgramState& s, const engine::Grid& grid) {
  if (!pending_) return;
  pending_ = false;
  const std::string& word = *word_;
  const int n = static_cast<int>(word.size());
  read_.clear();
  for (int i = 0, cell = engine::Grid::index(col_, row_); i < n; ++i, cell += step_)
    read_ += cp437Cell(grid[cell]);
  merged_ = read_;
  for (int i = 0; i < n; ++i)
    if (static_cast<uint8_t>(merged_[i]) == emptyCellMark) merged_[i] = word[i];

  // The same characters as the candidate's own writes, joined where they
  // follow each other.
  writeNumbers(s);
  writePath(s, 24, read_);
  line_.assign(name_);
  line_ += kTenSpaces;
  s.console.locate(24, 34);
  s.console.write(line_);
  writePath(s, 23, merged_);
}

void SearchScreen::firstWordRefused(int word) {
  Console& c = s_.console;
  c.write("First word is ");
  c.write(words_[static_cast<size_t>(word)]);
  c.endLine();
}

void SearchScreen::firstWordPlaced(const engine::Placement&, const engine::Grid& grid) {
  // The line naming the first word is not written when the screen is
  // cleared right after it: nobody could see it.
  s_.console.clear();
  drawGrid(grid);
}

// The word being tried, with the program's name and the puzzle's title.
void SearchScreen::tryingWord(int, int word) {
  Console& c = s_.console;
  c.locate(22, 1);
  c.write(words_[static_cast<size_t>(word)]);
  c.write(kTenSpaces);
  c.locate(22, 34);
  c.write(kProgramName);
  c.write(" ");
  c.write(s_.authorTag);
  c.locate(23, 34);
  c.write("Making: ");
  c.setColour(s_.highlightColour, 0);
  c.write(s_.puzzleTitle);
  c.setNormalColour();
}

void SearchScreen::scanning(int level, int word, engine::Direction d, const engine::Grid& grid) {
  status_.begin(s_, grid, level, word + 1, words_[static_cast<size_t>(word)], d);
}

void SearchScreen::placed(int, const engine::Placement& placement, const engine::Grid& grid) {
  // Only the word's cells differ from the grid on the screen, unless the
  // screen has moved since it was drawn.
  if (gridStands()) {
    const engine::DirectionInfo& d = engine::info(placement.start.direction);
    RedisplayWord(s_, words_[static_cast<size_t>(placement.word)], placement.start.col, placement.start.row,
                  d.dc, d.dr);
  } else {
    drawGrid(grid);
  }
}

bool SearchScreen::checkpoint(const engine::Grid& grid, const engine::SearchCounts&) {
  // A key check may paint: the screen must be complete first.
  status_.show(s_, grid);
  return s_.console.readKey() == key::Esc;
}

void SearchScreen::drawGrid(const engine::Grid& grid) {
  PuzzleDisplay(s_, grid);
  gridShown_ = true;
  drawnAt_ = s_.console.clearsAndScrolls();
}

}  // namespace qx
