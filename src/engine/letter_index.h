// A grid's letters as the engine holds them (a Unicode code point each),
// words of them, and numbers from 1 for the letters of some words, by which
// tables are indexed.
#pragma once

#include <string>
#include <vector>

namespace qx::engine {

using Letter = char32_t;
using Word = std::u32string;

class LetterIndex {
 public:
  // Gives `letter` the next number, unless it has one.
  void add(Letter letter) {
    if (letter >= numbers_.size()) numbers_.resize(letter + 1, 0);
    if (numbers_[letter] == 0) numbers_[letter] = count_++;
  }
  // The letter's number; 0 for a letter never added.
  int operator[](Letter letter) const { return letter < numbers_.size() ? numbers_[letter] : 0; }
  // The numbers given, and 0: the size of a table indexed by them.
  int count() const { return count_; }

 private:
  std::vector<int> numbers_;
  int count_ = 1;
};

}  // namespace qx::engine
