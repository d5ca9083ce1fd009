// The search must leave the screen model exactly as the plain writes of
// every candidate would have left it, at every moment anyone can look: each
// key check, each key wait and the end. The fixture holds, for a fixed set of
// runs, a chain of hashes of the screen at those moments plus a hash of the
// final grid, placement data and search fields.
//
// How the fixture was made: by this test in its recording mode, on the code
// that still wrote the status rows at every candidate (commit 4f6d9d1, "Search
// identity fixture recorded on the straightforward search"):
//   QX_RECORD_SEARCH_IDENTITY=tests/puzzle/data/search_identity.txt
//     build/tests/puzzle_tests --gtest_filter='SearchIdentity.*'
// It must never be re-recorded to make a change pass. Its last column was
// recorded once more, on the same straightforward search, when the search
// moved into the engine: the search's working fields (the first word's
// number, the level, the trial word, the directions, the candidate's
// position, path and empty cells, the frame's column) became the engine's
// locals, so the hash holds what the program keeps after a search: the
// grid, the placement rows and flags, the mark, the first word and the
// number of candidates.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/grid_sizing.h"
#include "puzzle/placement_search.h"
#include "state/initial_state.h"
#include "support/puzzles.h"
#include "support/test_state.h"
#include "words/sort_words.h"
#include "words/word_list.h"

namespace qx {
namespace {

// FNV-1a, 64 bits: the same value on every machine and build.
struct Hash {
  uint64_t value = 0xcbf29ce484222325ull;
  void add(uint64_t x, int bytes = 8) {
    for (int i = 0; i < bytes; ++i) {
      value ^= (x >> (8 * i)) & 0xff;
      value *= 0x100000001b3ull;
    }
  }
  void add(const std::string& text) {
    add(text.size(), 4);
    for (char c : text) add(static_cast<uint8_t>(c), 1);
  }
};

// Everything of the screen model a later write or a paint depends on:
// every cell's code and colours, the cursor (column 81 while pending) and
// the current colour.
uint64_t screenHash(const Screen& screen) {
  Hash h;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c) {
      const Cell& cell = screen.cellAt(r, c);
      h.add(cell.code, 1);
      h.add(cell.fg, 1);
      h.add(cell.bg, 1);
    }
  h.add(static_cast<uint64_t>(screen.row()), 1);
  h.add(static_cast<uint64_t>(screen.col()), 1);
  h.add(static_cast<uint64_t>(screen.fg()), 1);
  h.add(static_cast<uint64_t>(screen.bg()), 1);
  return h.value;
}

uint64_t stateHash(const ProgramState& s, uint64_t candidates) {
  Hash h;
  h.add(static_cast<uint64_t>(s.gridCols), 2);
  h.add(static_cast<uint64_t>(s.gridRows), 2);
  for (int r = 0; r <= s.PuzzleGrid.lastRow(); ++r)
    for (int c = 0; c <= s.PuzzleGrid.lastCol(); ++c) h.add(s.PuzzleGrid.at(c, r));
  for (int level = 0; level <= s.PlacementStack.lastLevel(); ++level)
    for (int f = stack::wordIndex; f <= stack::startRow; ++f)
      h.add(static_cast<uint16_t>(s.PlacementStack.at(level, f)), 2);
  for (int i = 0; i <= s.PlacedFlags.lastIndex(); ++i) h.add(static_cast<uint16_t>(s.PlacedFlags[i]), 2);
  h.add(static_cast<uint16_t>(s.backtrackMark), 2);
  h.add(s.firstWordText);
  h.add(candidates);
  return h.value;
}

// A scripted console that hashes the screen whenever the program could look
// at it through a key check or a key wait, before handing out the key.
class ObservedConsole : public test::ScriptedConsole {
 public:
  std::string readKey() override {
    observe();
    return ScriptedConsole::readKey();
  }
  std::string waitKey() override {
    observe();
    return ScriptedConsole::waitKey();
  }
  void observe() {
    chain_.add(screenHash(*this));
    ++observations_;
  }
  uint64_t chain() const { return chain_.value; }
  uint64_t observations() const { return observations_; }

 private:
  Hash chain_;
  uint64_t observations_ = 0;
};

struct ObservedState {
  ObservedConsole console;
  test::MemoryFiles files;
  test::RecordingPrinter printer;
  test::FixedClock clock;
  test::ScriptedRandom random;
  ProgramState s{console, files, printer, clock, random};
  ObservedState() { InitialiseState(s); }
};

// What one run leaves: observations, their hash chain, the screen and the
// state at the end.
struct Outcome {
  uint64_t observations = 0, chain = 0, screen = 0, state = 0;
  bool operator==(const Outcome&) const = default;
};

std::string hex(uint64_t v) {
  std::ostringstream out;
  out << std::hex << v;
  return out.str();
}

std::string line(const std::string& name, const Outcome& o) {
  return name + " " + std::to_string(o.observations) + " " + hex(o.chain) + " " + hex(o.screen) + " " +
         hex(o.state);
}

struct SearchRun {
  std::string name;
  std::function<void(ObservedState&)> setUp;  // words, title, fill, keys and seed
  int searches = 1;                           // one after the other, the mark kept
};

void demonstrationWords(ProgramState& s) {
  ReadBuiltInTitle(s);
  LoadBuiltInWords(s);
  s.fillPercent = 80;
}

void ownWords(ProgramState& s, const std::string& words, int fill, const std::string& title) {
  s.puzzleTitle = title;
  std::string text = words;
  SplitWords(s, text);
  s.fillPercent = static_cast<int16_t>(fill);
}

Outcome runOnce(const SearchRun& run) {
  ObservedState o;
  run.setUp(o);
  SortWords(o.s);
  uint64_t candidates = 0;
  for (int i = 0; i < run.searches; ++i) {
    // "Not Possible" waits for a key; any search may need one.
    o.console.keys({key::Enter});
    GridSizing(o.s);
    candidates += PlacementSearch(o.s).counts.candidates;
  }
  o.console.observe();  // the end of the search
  return {o.console.observations(), o.console.chain(), screenHash(o.console), stateHash(o.s, candidates)};
}

std::vector<SearchRun> runs() {
  std::vector<SearchRun> all;
  for (int seed = 0; seed < 300; ++seed)
    all.push_back({"demonstration-seed-" + std::to_string(seed), [seed](ObservedState& o) {
                     o.random.seed(seed);
                     demonstrationWords(o.s);
                   }});
  all.push_back({"crowded", [](ObservedState& o) {
                   o.random.seed(test::kClockSeconds);
                   ownWords(o.s, test::kCrowdedWords, 120, "Crowded");
                 }});
  // A second search over the same list starts from the mark the first left.
  all.push_back({"crowded-twice",
                 [](ObservedState& o) {
                   o.random.seed(test::kClockSeconds);
                   ownWords(o.s, test::kCrowdedWords, 120, "Crowded");
                 },
                 2});
  for (int fill = 50; fill <= 120; fill += 10)
    for (int count : {6, 10, 16, 24})
      for (int list = 0; list < 2; ++list) {
        const double seed = 1000.0 * fill + 10.0 * count + list;
        all.push_back({"random-" + std::to_string(count) + "-words-at-" + std::to_string(fill) + "-list-" +
                           std::to_string(list),
                       [=](ObservedState& o) {
                         o.random.seed(seed);
                         ownWords(o.s, test::dictionaryLikeWords(count, seed), fill, "Random Words");
                       }});
      }
  // Escape, and other keys, typed during the search.
  all.push_back({"demonstration-escape-at-poll-40", [](ObservedState& o) {
                   o.random.seed(7);
                   demonstrationWords(o.s);
                   o.console.keyAfterPolls(40, key::Esc);
                 }});
  all.push_back({"crowded-keys-then-escape", [](ObservedState& o) {
                   o.random.seed(test::kClockSeconds);
                   ownWords(o.s, test::kCrowdedWords, 120, "Crowded");
                   o.console.keyAfterPolls(10, "x");
                   o.console.keyAfterPolls(300, key::extended(key::DownScan));
                   o.console.keyAfterPolls(2000, key::Esc);
                 }});
  // Titles that reach column 80 of row 23, and one (from a file) that wraps
  // onto row 24 under the path texts.
  all.push_back({"title-to-column-80", [](ObservedState& o) {
                   o.random.seed(11);
                   ownWords(o.s, test::dictionaryLikeWords(12, 11), 80, std::string(39, 'T'));
                 }});
  all.push_back({"title-wrapping-to-row-24", [](ObservedState& o) {
                   o.random.seed(12);
                   ownWords(o.s, test::dictionaryLikeWords(12, 12), 70, std::string(75, 'W'));
                 }});
  // A word longer than any grid side, and one word alone.
  all.push_back({"word-too-long-for-any-grid", [](ObservedState& o) {
                   o.random.seed(13);
                   ownWords(o.s, std::string(30, 'L') + " CAT DOG HORSE", 60, "Long");
                 }});
  all.push_back({"one-word", [](ObservedState& o) {
                   o.random.seed(14);
                   ownWords(o.s, "SOLITAIRE", 100, "Alone");
                 }});
  return all;
}

TEST(SearchIdentity, EveryObservedScreenAndTheResultAsRecorded) {
  const std::vector<SearchRun> all = runs();
  if (const char* path = std::getenv("QX_RECORD_SEARCH_IDENTITY")) {
    std::ofstream out(path);
    for (const SearchRun& run : all) out << line(run.name, runOnce(run)) << "\n";
    ASSERT_TRUE(out.good()) << "could not write " << path;
    GTEST_SKIP() << "recorded " << all.size() << " runs into " << path;
  }
  std::ifstream in(QX_SEARCH_IDENTITY_FIXTURE);
  ASSERT_TRUE(in.good()) << "missing fixture " << QX_SEARCH_IDENTITY_FIXTURE;
  std::map<std::string, std::string> recorded;
  for (std::string text; std::getline(in, text);) recorded[text.substr(0, text.find(' '))] = text;
  ASSERT_EQ(recorded.size(), all.size()) << "the fixture and the runs disagree on the set of runs";
  for (const SearchRun& run : all) EXPECT_EQ(line(run.name, runOnce(run)), recorded[run.name]);
}

}  // namespace
}  // namespace qx
