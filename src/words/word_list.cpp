#include "words/word_list.h"

#include <string>

#include "state/text.h"

namespace qx {

void NormalizeWords(ProgramState& s, std::string& words) {
  for (size_t pair = words.find("  "); pair != std::string::npos; pair = words.find("  ", pair))
    words.erase(pair + 1, 1);
  words = trimBlanks(words);
  // A text without words stays empty, so that its letter count (length
  // minus words) is 0 too.
  if (!words.empty()) words += ' ';
  int16_t blanks = 0;
  for (char c : words) blanks += c == ' ';
  s.wordCount = blanks;
}

void SplitWords(ProgramState& s, std::string& words) {
  NormalizeWords(s, words);
  s.backtrackMark = s.wordCount;
  s.WordList.redim(s.wordCount + 1);
  s.storedWords = words;
  int i = 0;
  while (!words.empty()) {
    const std::string rest = trimBlanks(words) + ' ';
    const size_t blank = rest.find(' ');
    s.WordList[++i] = rest.substr(0, blank);
    words = rest.substr(blank + 1);
  }
}

// Positions in the word text are 1-based here as in TakenWord: the word
// taken begins at start, behind the blank at start - 1.
TakenWord TakeWord(std::string& words, int index, bool removes) {
  words = ' ' + trimBlanks(words) + ' ';
  if (index < 1) throw PlatformError{err::IllegalFunctionCall};
  size_t p = std::string::npos;  // 0-based index of the blank in front of the word
  for (int n = 0; n < index; ++n) {
    p = words.find(' ', p + 1);
    if (p == std::string::npos || p + 1 == words.size()) throw PlatformError{err::IllegalFunctionCall};
  }
  const size_t q = words.find(' ', p + 1);
  TakenWord taken{words.substr(p + 1, q - p - 1), static_cast<int16_t>(p + 2)};
  if (removes) words.erase(p + 1, q - p);
  return taken;
}

void PutWord(std::string& words, const std::string& word, const TakenWord& taken) {
  size_t at = words.size();
  if (taken.start != 0) {
    if (taken.start < 1 || static_cast<size_t>(taken.start - 1) > words.size())
      throw PlatformError{err::IllegalFunctionCall};
    at = static_cast<size_t>(taken.start - 1);
  }
  words.insert(at, word + ' ');
}

}  // namespace qx
