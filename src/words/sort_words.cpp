#include "words/sort_words.h"

#include <string>

#include "engine/word_order.h"
#include "state/text.h"
#include "words/listed_words.h"

namespace qx {

namespace {

constexpr int kShownWordWidth = 20;  // columns of one ShowWordAt slot

// Shows the sort in the slots of the screen: every position a pass reaches,
// and the two of every exchange.
class SortingScreen : public engine::OrderObserver {
 public:
  explicit SortingScreen(ProgramState& s) : s_(s) {}
  void reached(const std::vector<std::string>& words, int i) override {
    s_.console.keepShowing();  // a long list sorts for a while: the screen goes on showing it
    ShowWordAt(s_, i + 1, words[static_cast<size_t>(i)]);
  }
  void changed(const std::vector<std::string>& words, int i) override {
    ShowWordAt(s_, i + 1, words[static_cast<size_t>(i)]);
  }

 private:
  ProgramState& s_;
};

}  // namespace

void SortWords(ProgramState& s) {
  std::vector<std::string> words = listedWords(s);
  for (std::string& word : words) word = upperCased(word);
  setListedWords(s, words);
  s.console.clear();
  SortingScreen screen(s);
  setListedWords(s, engine::searchOrder(std::move(words), &screen));
}

void SortWordsAlphabetically(ProgramState& s) {
  SortingScreen screen(s);
  setListedWords(s, engine::alphabeticalOrder(listedWords(s), &screen));
}

void ShowWordAt(ProgramState& s, int p) { ShowWordAt(s, p, s.WordList[p]); }

// Slots past 95 would start beyond column 80, so they are not shown, and a
// word longer than its slot is cut to it; the list itself is sorted whole.
void ShowWordAt(ProgramState& s, int p, const std::string& word) {
  if (p < 1 || p > kSortScreenSlots) return;
  const int row = p < 24 ? p : p % 24 + 1;
  const int col = p < 24 ? 1 : p / 24 * kShownWordWidth + 1;
  const std::string shown = word.substr(0, kShownWordWidth);
  s.console.locate(row, col);
  s.console.write(shown);
  s.console.writeBlanks(kShownWordWidth - static_cast<int>(shown.size()));
}

}  // namespace qx
