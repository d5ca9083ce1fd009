// Engines share nothing: makes of random word lists on eight threads at
// once, each with its own generator, give exactly the puzzles the same makes
// give one after the other. Built on the engine alone, so that the test
// command also runs it under ThreadSanitizer.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../engine/engine_values.h"
#include "engine/contained_words.h"
#include "engine/fill.h"
#include "engine/grid_sizing.h"
#include "engine/search.h"
#include "engine/word_order.h"
#include "platform/random.h"

namespace qx::engine {
namespace {

constexpr int kThreads = 8;
constexpr int kMakesPerThread = 100;

// 6 to 20 words of 3 to 11 letters, from the make's own number.
std::vector<std::string> randomList(int make) {
  std::mt19937 draw(static_cast<uint32_t>(make));
  std::vector<std::string> words(6 + draw() % 15);
  for (std::string& w : words) {
    w.resize(3 + draw() % 9);
    for (char& c : w) c = static_cast<char>('A' + draw() % 26);
  }
  return words;
}

// Everything a make gives.
struct Made {
  SearchEnd end = SearchEnd::notPossible;
  std::vector<Word> rows;
  std::vector<LevelRecord> levels;
  std::vector<WordCopy> copies;
  uint64_t candidates = 0, backtracks = 0;
  bool operator==(const Made&) const = default;
};

// Contained words out, ordered, sized, searched and filled without copies,
// as the command line makes a puzzle.
Made make(int number) {
  const std::vector<Word> words =
      wordsOf(searchOrder(printedAll(withoutContainedWords(wordsOf(randomList(number))))));
  const GridSize size = gridSizeFor(measureWords(words), 60 + number % 5 * 10, 19);
  SeededRandom random;
  random.seed(number);
  SearchResult r = search(words, size, {}, random, silentObserver());
  Made m;
  m.end = r.end;
  m.levels = r.levels;
  m.candidates = r.counts.candidates;
  m.backtracks = r.counts.backtracks;
  if (r.end == SearchEnd::made) {
    randomFill(r.grid, random);
    m.copies = copyFreeFill(r.grid, words, r.placements(), random);
  }
  for (int row = 1; row <= r.grid.rows(); ++row) m.rows.push_back(r.grid.rowText(row));
  return m;
}

TEST(SearchThreads, EightThreadsGiveThePuzzlesOfTheSameMakesInSequence) {
  std::vector<Made> inSequence;
  for (int i = 0; i < kThreads * kMakesPerThread; ++i) inSequence.push_back(make(i));

  std::vector<Made> together(inSequence.size());
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &together] {
      // Interleaved, so that neighbouring makes run at the same time.
      for (int k = 0; k < kMakesPerThread; ++k) {
        const int i = k * kThreads + t;
        together[static_cast<size_t>(i)] = make(i);
      }
    });
  for (std::thread& thread : threads) thread.join();

  int madeCount = 0;
  for (size_t i = 0; i < inSequence.size(); ++i) {
    EXPECT_EQ(together[i], inSequence[i]) << "make " << i;
    madeCount += inSequence[i].end == SearchEnd::made;
  }
  // Both ends are among the makes, so both paths ran on the threads.
  EXPECT_GT(madeCount, 0);
  EXPECT_LT(madeCount, kThreads * kMakesPerThread);
}

}  // namespace
}  // namespace qx::engine
