#include "export/headless_make.h"

#include <algorithm>
#include <memory>

#include "files/puzzle_file.h"
#include "puzzle/grid_sizing.h"
#include "puzzle/placement_search.h"
#include "state/initial_state.h"
#include "state/text.h"
#include "words/remove_contained_words.h"
#include "words/sort_words.h"
#include "words/word_list.h"

namespace qx {

namespace {

// A state as after start-up, with the words committed as the word list
// screen commits them.
struct HeadlessState {
  SeededRandom random;
  ProgramState s;
  HeadlessState(HeadlessServices& h, const std::string& wordText)
      : s(h.console, h.files, h.printer, h.clock, random) {
    InitialiseState(s);
    s.workingWords = wordText;
    SplitWords(s);
  }
};

std::string wordTextOf(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += w + ' ';
  return text;
}

// A word whose reverse lies inside another word reads twice as surely as
// one that lies inside it forwards.
std::vector<std::string> withoutReversedContained(std::vector<std::string> words) {
  for (size_t i = 0; i < words.size();) {
    const std::string reversed(words[i].rbegin(), words[i].rend());
    bool inside = false;
    for (size_t j = 0; j < words.size() && !inside; ++j)
      inside = j != i && words[j].find(reversed) != std::string::npos;
    if (inside)
      words.erase(words.begin() + static_cast<long>(i));
    else
      ++i;
  }
  return words;
}

// The words as the search gets them: without those lying inside another
// word, forwards (the program's own removal) or backwards, unless kept.
std::string wordTextToPlace(const MakeRequest& r, HeadlessServices& h, MakeResult& result) {
  HeadlessState state(h, wordTextOf(r.words));
  ProgramState& s = state.s;
  if (r.keepContained) return s.storedWords;
  s.workingWords = s.storedWords;
  NormalizeWords(s);
  RemoveContainedWords(s);
  s.workingWords = wordTextOf(withoutReversedContained(blankSeparatedWords(s.workingWords)));
  SplitWords(s);
  std::vector<std::string> kept = blankSeparatedWords(s.storedWords);
  for (const std::string& w : r.words) {
    const auto found = std::find(kept.begin(), kept.end(), w);
    if (found == kept.end())
      result.leftOut.push_back(w);
    else
      kept.erase(found);
  }
  return s.storedWords;
}

}  // namespace

MakeResult MakeHeadless(const MakeRequest& r, HeadlessServices& h, const SearchTick& tick) {
  MakeResult result;
  const std::string wordText = wordTextToPlace(r, h, result);
  result.firstSeed = r.seed;

  uint64_t candidates = 0, backtracks = 0;  // of the searches before the current one
  const ProgramState* current = nullptr;
  if (tick)
    h.console.onTick(
        [&] { tick(candidates + current->candidatesScanned, backtracks + current->backtracksMade); });

  bool haveKept = false;  // a finished puzzle with copies, kept in case no later search does better
  int notPossible = 0, withCopies = 0;
  for (uint32_t seed = r.seed;; ++seed) {
    auto state = std::make_unique<HeadlessState>(h, wordText);
    ProgramState& s = state->s;
    current = &s;
    s.random.seed(seed);
    s.puzzleTitle = r.title;
    s.fillPercent = r.fill;
    SortWords(s);
    GridSizing(s);
    PlacementSearch(s);
    candidates += s.candidatesScanned;
    backtracks += s.backtracksMade;
    result.gridCols = s.gridCols;
    result.gridRows = s.gridRows;
    if (!haveKept) result.seed = seed;

    if (h.console.interrupted()) {
      result.end = MakeResult::stopped;
      break;
    }
    if (s.searchLevel != s.wordCount + 1) {  // Not Possible
      if (++notPossible < r.tries) continue;
      result.end = haveKept ? MakeResult::made : MakeResult::notPossible;
      break;
    }
    std::vector<WordCopy> copies = r.allowCopies ? std::vector<WordCopy>{} : CopyFreeFill(s);
    if (copies.empty() || !haveKept) {
      result.seed = seed;
      result.record = recordFromState(s);
      result.copies = std::move(copies);
      haveKept = true;
    }
    if (result.copies.empty() || ++withCopies >= kMostCopySearches) {
      result.end = MakeResult::made;
      break;
    }
  }
  h.console.onTick(nullptr);
  return result;
}

std::string notPossibleMessage(const MakeResult& r) {
  const std::string seeds = r.seed == r.firstSeed
                                ? "seed " + std::to_string(r.seed)
                                : "seeds " + std::to_string(r.firstSeed) + " to " + std::to_string(r.seed);
  return "Not Possible: the words do not fit in the grid of " + std::to_string(r.gridCols) + " x " +
         std::to_string(r.gridRows) + " (columns x rows) with " + seeds +
         "; a lower fill gives a larger grid";
}

}  // namespace qx
