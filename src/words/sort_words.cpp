#include "words/sort_words.h"

#include <string>
#include <utility>

#include "state/text.h"

namespace qx {

namespace {

constexpr int kShownWordWidth = 20;  // columns of one ShowWordAt slot

// One stable insertion pass: a word moves left only past the words that it
// must stand before. Every slot reached is shown, and the two slots of every
// exchange.
void insertionPass(ProgramState& s, bool (*goesBefore)(const std::string& word, const std::string& left)) {
  TextArray& list = s.WordList;
  const int last = s.wordCount - 1;
  for (int i = 1; i <= last; ++i) {
    s.console.keepShowing();  // a long list sorts for a while: the screen goes on showing it
    ShowWordAt(s, i);
    for (int k = i; k > 0 && goesBefore(list[k + 1], list[k]); --k) {
      std::swap(list[k], list[k + 1]);
      ShowWordAt(s, k);
      ShowWordAt(s, k + 1);
    }
  }
}

}  // namespace

void SortWords(ProgramState& s) {
  s.longestWordLength = 0;
  s.secondLongestLength = 0;
  for (int i = 1; i <= s.wordCount; ++i) {
    s.WordList[i] = upperCased(s.WordList[i]);
    const auto n = static_cast<int16_t>(s.WordList[i].size());
    if (n > s.longestWordLength) {
      s.secondLongestLength = s.longestWordLength;
      s.longestWordLength = n;
    } else if (n > s.secondLongestLength) {
      s.secondLongestLength = n;
    }
  }
  s.console.clear();
  // Descending by codes, then longest first; equal lengths keep that order.
  insertionPass(s, [](const std::string& word, const std::string& left) { return left < word; });
  insertionPass(s,
                [](const std::string& word, const std::string& left) { return left.size() < word.size(); });
}

void SortWordsAlphabetically(ProgramState& s) {
  insertionPass(s, [](const std::string& word, const std::string& left) { return word < left; });
}

// Slots past 95 would start beyond column 80, so they are not shown, and a
// word longer than its slot is cut to it; the list itself is sorted whole.
void ShowWordAt(ProgramState& s, int p) {
  if (p < 1 || p > kSortScreenSlots) return;
  const int row = p < 24 ? p : p % 24 + 1;
  const int col = p < 24 ? 1 : p / 24 * kShownWordWidth + 1;
  const std::string word = s.WordList[p].substr(0, kShownWordWidth);
  s.console.locate(row, col);
  s.console.write(word);
  s.console.writeBlanks(kShownWordWidth - static_cast<int>(word.size()));
}

}  // namespace qx
