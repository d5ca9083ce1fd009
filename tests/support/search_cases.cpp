/*
 * Makes repeatable word lists from a seed, drawing letters from a pool in which common letters
 * appear more often.
 */
#include "support/search_cases.h"

#include <string_view>

#include "platform/clock.h"

namespace qx::test {

namespace {

// Each letter about as often as in English text.
constexpr std::string_view kLetterPool =
    "AAAAAAAAAAAAAAAAABBBCCCCCCDDDDDDDDDEEEEEEEEEEEEEEEEEEEEEEEEEFFFFGGGGHHHHHHHHHHHHIIIIIIIIIIIIIII"
    "JKLLLLLLLLMMMMMNNNNNNNNNNNNNNOOOOOOOOOOOOOOOOPPPPQRRRRRRRRRRRRSSSSSSSSSSSSSTTTTTTTTTTTTTTTTTTUUUUUU"
    "VVWWWWXYYYYZ";

}  // namespace

// The generator is local, so equal arguments give equal lists whatever ran before. Each word, the
// last included, is followed by a blank.
std::string dictionaryLikeWords(int count, double seed) {
  SeededRandom random;
  random.seed(seed);
  std::string words;
  for (int w = 0; w < count; ++w) {
    const int length = 3 + static_cast<int>(random.next() * 9);
    for (int i = 0; i < length; ++i)
      words += kLetterPool[static_cast<size_t>(random.next() * static_cast<double>(kLetterPool.size()))];
    words += ' ';
  }
  return words;
}

}  // namespace qx::test
