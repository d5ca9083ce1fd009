// The fill against a plain reference: the routines as first written, which
// read a string along every path from each cell that holds a word's first
// letter. The engine's own find the places by comparing cells in place; on
// random grids and on searched puzzles they must give the reference's
// places, copies, letters and draws, since every fill letter comes from the
// draws in the order the redraws take them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <sstream>

#include "engine/contained_words.h"
#include "engine/fill.h"
#include "engine/grid_sizing.h"
#include "engine/search.h"
#include "engine/word_order.h"
#include "engine_values.h"
#include "platform/random.h"
#include "support/puzzles.h"

namespace qx::engine {
namespace {

namespace reference {

std::vector<Start> placesOf(const Grid& grid, const Word& word) {
  std::vector<Start> places;
  if (word.empty()) return places;
  const int n = static_cast<int>(word.size());
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col) {
      if (grid.at(col, row) != word[0]) continue;
      for (const DirectionInfo& d : kDirections)
        if (readAlong(grid, {col, row, d.direction}, n) == word) places.push_back({col, row, d.direction});
    }
  return places;
}

using CellSet = std::set<std::array<int, 2>>;

CellSet cellsAt(const Start& start, int length) {
  const DirectionInfo& d = info(start.direction);
  CellSet cells;
  for (int i = 0; i < length; ++i) cells.insert({start.col + i * d.dc, start.row + i * d.dr});
  return cells;
}

std::vector<CellSet> wordCells(const std::vector<Word>& words, const std::vector<Placement>& placements) {
  std::vector<CellSet> cells(words.size());
  for (const Placement& p : placements)
    cells[static_cast<size_t>(p.word)] =
        cellsAt(p.start, static_cast<int>(words[static_cast<size_t>(p.word)].size()));
  return cells;
}

bool insideOtherWord(const CellSet& copy, const std::vector<CellSet>& words, size_t own) {
  for (size_t other = 0; other < words.size(); ++other)
    if (other != own && std::includes(words[other].begin(), words[other].end(), copy.begin(), copy.end()))
      return true;
  return false;
}

bool onAnyWord(const std::vector<CellSet>& words, const std::array<int, 2>& cell) {
  return std::any_of(words.begin(), words.end(), [&](const CellSet& w) { return w.count(cell) > 0; });
}

std::vector<WordCopy> wordCopies(const Grid& grid, const std::vector<Word>& words,
                                 const std::vector<Placement>& placements) {
  const std::vector<CellSet> cells = wordCells(words, placements);
  std::vector<WordCopy> copies;
  for (size_t word = 0; word < words.size(); ++word) {
    if (cells[word].empty()) continue;
    for (const Start& place : reference::placesOf(grid, words[word])) {
      const CellSet at = cellsAt(place, static_cast<int>(words[word].size()));
      if (at == cells[word] || insideOtherWord(at, cells, word)) continue;
      copies.push_back({static_cast<int>(word), place});
    }
  }
  return copies;
}

std::vector<WordCopy> copyFreeFill(Grid& grid, const std::vector<Word>& words,
                                   const std::vector<Placement>& placements, Random& random,
                                   AvoidedWords* avoided) {
  const std::vector<CellSet> cells = wordCells(words, placements);
  for (int round = 0;; ++round) {
    std::vector<WordCopy> copies = reference::wordCopies(grid, words, placements);
    CellSet fillToDraw;
    const auto drawAgain = [&](const Start& place, size_t length) {
      bool throughFill = false;
      for (const auto& cell : cellsAt(place, static_cast<int>(length)))
        if (!onAnyWord(cells, cell)) {
          fillToDraw.insert(cell);
          throughFill = true;
        }
      return throughFill;
    };
    for (const WordCopy& copy : copies) drawAgain(copy.place, words[static_cast<size_t>(copy.word)].size());
    if (avoided) {
      avoided->left = 0;
      for (const Word& word : avoided->words)
        for (const Start& place : reference::placesOf(grid, word))
          avoided->left += drawAgain(place, word.size());
    }
    if (fillToDraw.empty() || round == kMostFillRedrawRounds) return copies;
    for (const auto& [col, row] : fillToDraw) grid.set(col, row, fillLetter(random));
  }
}

}  // namespace reference

// Seeded draws that count themselves.
class CountedRandom : public Random {
 public:
  explicit CountedRandom(double seed) { random_.seed(seed); }
  void seed(double value) override { random_.seed(value); }
  double next() override {
    ++draws;
    return random_.next();
  }
  int draws = 0;

 private:
  SeededRandom random_;
};

// A finished grid with its words, their placements and words to avoid.
struct Finished {
  Grid grid;
  std::vector<Word> words;
  std::vector<Placement> placements;
  std::vector<Word> avoid;
};

// How often the checks met what they are there for, so that no table of
// cases passes without copies, redraws or spent rounds.
struct Seen {
  int copies = 0, mended = 0, copiesLeft = 0, avoidedMended = 0, avoidedLeft = 0;
};

std::string described(const Finished& f) {
  std::ostringstream text;
  for (const Word& row : rowsOf(f.grid)) text << printed(row) << "\n";
  for (const Placement& p : f.placements) {
    text << printed(f.words[static_cast<size_t>(p.word)]) << " ";
    PrintTo(p.start, &text);
    text << "\n";
  }
  text << "avoid:";
  for (const Word& w : f.avoid) text << " " << printed(w);
  return text.str();
}

// The engine's places, copies and fill against the reference's, from the
// same draws.
void expectLikeTheReference(const Finished& f, double seed, Seen& seen) {
  SCOPED_TRACE(described(f));
  for (const auto* list : {&f.words, &f.avoid})
    for (const Word& word : *list) EXPECT_EQ(placesOf(f.grid, word), reference::placesOf(f.grid, word));
  const std::vector<WordCopy> copies = wordCopies(f.grid, f.words, f.placements);
  ASSERT_EQ(copies, reference::wordCopies(f.grid, f.words, f.placements));

  int drawsForCopies = 0;
  for (const bool withAvoided : {false, true}) {
    Grid grid = f.grid, expectedGrid = f.grid;
    CountedRandom random(seed), expectedRandom(seed);
    AvoidedWords avoided{f.avoid}, expectedAvoided{f.avoid};
    const std::vector<WordCopy> left =
        copyFreeFill(grid, f.words, f.placements, random, withAvoided ? &avoided : nullptr);
    const std::vector<WordCopy> expectedLeft = reference::copyFreeFill(
        expectedGrid, f.words, f.placements, expectedRandom, withAvoided ? &expectedAvoided : nullptr);
    ASSERT_EQ(left, expectedLeft) << "with avoided words: " << withAvoided;
    ASSERT_EQ(rowsOf(grid), rowsOf(expectedGrid)) << "with avoided words: " << withAvoided;
    ASSERT_EQ(random.draws, expectedRandom.draws) << "with avoided words: " << withAvoided;
    ASSERT_EQ(avoided.left, expectedAvoided.left);
    if (withAvoided) {
      seen.avoidedMended += random.draws > drawsForCopies && avoided.left == 0;
      seen.avoidedLeft += avoided.left > 0;
    } else {
      drawsForCopies = random.draws;
      seen.copies += !copies.empty();
      seen.mended += !copies.empty() && left.size() < copies.size();
      seen.copiesLeft += !left.empty();
    }
  }
}

// A small grid of few letters, so that copies, words inside words, words
// that read the same backwards and one-letter words are common: words
// written where they fit (some fit nowhere and stay unplaced), the other
// cells filled from the same letters, and a few words to avoid.
Finished randomFinished(uint32_t number) {
  std::mt19937 draw(number);
  const int letters = std::array{2, 3, 4, 26}[draw() % 4];
  const auto letter = [&] { return static_cast<char>('A' + draw() % static_cast<uint32_t>(letters)); };
  const auto text = [&](int shortest, int longest) {
    std::string word(static_cast<size_t>(shortest + static_cast<int>(draw() % (longest - shortest + 1))),
                     ' ');
    for (char& c : word) c = letter();
    return word;
  };
  Finished f;
  const int side = number % 40 == 0 ? kMostGridSide : 12;
  f.grid = Grid(1 + static_cast<int>(draw() % side), 1 + static_cast<int>(draw() % side));
  const int wordCount = 1 + static_cast<int>(draw() % 10);
  for (int w = 0; w < wordCount; ++w) {
    f.words.push_back(wordOf(text(1, 7)));
    for (int attempt = 0; attempt < 20; ++attempt) {
      const Start start{1 + static_cast<int>(draw() % static_cast<uint32_t>(f.grid.cols())),
                        1 + static_cast<int>(draw() % static_cast<uint32_t>(f.grid.rows())),
                        kDirections[draw() % kDirectionCount].direction};
      const Word there = readAlong(f.grid, start, static_cast<int>(f.words.back().size()));
      bool fits = !there.empty();
      for (size_t i = 0; fits && i < there.size(); ++i)
        fits = there[i] == kEmptyCell || there[i] == f.words.back()[i];
      if (!fits) continue;
      writeAlong(f.grid, start, f.words.back());
      f.placements.push_back({w, start});
      break;
    }
  }
  for (int row = 1; row <= f.grid.rows(); ++row)
    for (int col = 1; col <= f.grid.cols(); ++col)
      if (f.grid.at(col, row) == kEmptyCell) f.grid.set(col, row, static_cast<Letter>(letter()));
  if (number % 50 == 1) {
    // Every letter: a fill cell is never mended, and the rounds run out.
    for (Letter c = U'A'; c <= U'Z'; ++c) f.avoid.emplace_back(1, c);
  } else {
    const int avoidCount = static_cast<int>(draw() % 4);
    for (int a = 0; a < avoidCount; ++a) f.avoid.push_back(wordOf(text(1, 3)));
  }
  return f;
}

TEST(FillReference, RandomGridsGiveTheReferencesPlacesCopiesLettersAndDraws) {
  Seen seen;
  for (uint32_t number = 0; number < 3000; ++number) {
    expectLikeTheReference(randomFinished(number), number, seen);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(seen.copies, 1000);
  EXPECT_GT(seen.mended, 1000);
  EXPECT_GT(seen.copiesLeft, 500);
  EXPECT_GT(seen.avoidedMended, 500);
  EXPECT_GT(seen.avoidedLeft, 30);
}

std::vector<std::string> splitWords(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Puzzles as a make searches them: contained words out, ordered, sized
// and searched, then filled at random; the avoided words are the first three
// letters of some of the words, which read through fill letters too.
TEST(FillReference, SearchedPuzzlesOfThirtyToAHundredAndFiftyWordsGiveTheReferencesFill) {
  Seen seen;
  for (const int count : {30, 60, 150})
    for (const double seed : {1.0, 2.0, 3.0}) {
      SCOPED_TRACE(::testing::Message() << count << " words, seed " << seed);
      Finished f;
      f.words = wordsOf(searchOrder(
          printedAll(withoutContainedWords(wordsOf(splitWords(test::dictionaryLikeWords(count, seed)))))));
      const GridSize size = gridSizeFor(measureWords(f.words), 60);
      SeededRandom random;
      random.seed(seed);
      SearchResult r = search(f.words, size, {}, random, silentObserver());
      ASSERT_EQ(r.end, SearchEnd::made);
      randomFill(r.grid, random);
      f.grid = r.grid;
      f.placements = r.placements();
      for (size_t w = 0; w < f.words.size(); w += 7) f.avoid.push_back(f.words[w].substr(0, 3));
      expectLikeTheReference(f, seed, seen);
      if (HasFatalFailure()) return;
    }
  EXPECT_GT(seen.copies, 0);
  EXPECT_GT(seen.avoidedMended, 0);
}

}  // namespace
}  // namespace qx::engine
