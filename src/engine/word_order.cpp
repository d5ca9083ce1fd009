#include "engine/word_order.h"

#include <utility>

namespace qx::engine {

namespace {

// One stable insertion pass: a word moves left only past the words that it
// must stand before.
template <class GoesBefore>
void insertionPass(std::vector<std::string>& words, GoesBefore goesBefore, OrderObserver* observer) {
  const int last = static_cast<int>(words.size()) - 2;
  for (int i = 0; i <= last; ++i) {
    if (observer) observer->reached(words, i);
    for (int k = i; k >= 0 && goesBefore(words[k + 1], words[k]); --k) {
      std::swap(words[k], words[k + 1]);
      if (observer) {
        observer->changed(words, k);
        observer->changed(words, k + 1);
      }
    }
  }
}

}  // namespace

std::vector<std::string> searchOrder(std::vector<std::string> words, OrderObserver* observer) {
  // Descending by codes, then longest first; equal lengths keep that order.
  insertionPass(
      words, [](const std::string& word, const std::string& left) { return left < word; }, observer);
  insertionPass(
      words, [](const std::string& word, const std::string& left) { return left.size() < word.size(); },
      observer);
  return words;
}

std::vector<std::string> alphabeticalOrder(std::vector<std::string> words, OrderObserver* observer) {
  insertionPass(
      words, [](const std::string& word, const std::string& left) { return word < left; }, observer);
  return words;
}

}  // namespace qx::engine
