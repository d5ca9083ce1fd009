/*
 * Copies words between the WordList array, counted from 1, and a vector counted from 0; neither
 * direction changes wordCount.
 */
#include "words/listed_words.h"

namespace qx {

std::vector<std::string> listedWords(const ProgramState& s) {
  std::vector<std::string> words;
  for (int i = 1; i <= s.wordCount; ++i) words.push_back(s.WordList[i]);
  return words;
}

void setListedWords(ProgramState& s, const std::vector<std::string>& words) {
  for (size_t i = 0; i < words.size(); ++i) s.WordList[static_cast<int>(i) + 1] = words[i];
}

}  // namespace qx
