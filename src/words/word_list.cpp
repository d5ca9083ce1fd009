#include "words/word_list.h"

#include <string>

#include "state/text.h"

namespace qx {

void NormalizeWords(ProgramState& s) {
  std::string& w = s.workingWords;
  for (size_t pair = w.find("  "); pair != std::string::npos; pair = w.find("  ", pair)) w.erase(pair + 1, 1);
  w = trimBlanks(w);
  // A text without words stays empty, so that its letter count (length
  // minus words) is 0 too.
  if (!w.empty()) w += ' ';
  int16_t blanks = 0;
  for (char c : w) blanks += c == ' ';
  s.wordCount = blanks;
}

void SplitWords(ProgramState& s) {
  NormalizeWords(s);
  s.backtrackMark = s.wordCount;
  s.WordList.redim(s.wordCount + 1);
  s.storedWords = s.workingWords;
  int i = 0;
  while (!s.workingWords.empty()) {
    const std::string rest = trimBlanks(s.workingWords) + ' ';
    const size_t blank = rest.find(' ');
    s.WordList[++i] = rest.substr(0, blank);
    s.workingWords = rest.substr(blank + 1);
  }
}

// Positions in the word text are 1-based here as in TakenWord: the word
// taken begins at start, behind the blank at start - 1.
TakenWord TakeWord(ProgramState& s, int index, bool removes) {
  std::string& w = s.workingWords;
  w = ' ' + trimBlanks(w) + ' ';
  if (index < 1) throw PlatformError{err::IllegalFunctionCall};
  size_t p = std::string::npos;  // 0-based index of the blank in front of the word
  for (int n = 0; n < index; ++n) {
    p = w.find(' ', p + 1);
    if (p == std::string::npos || p + 1 == w.size()) throw PlatformError{err::IllegalFunctionCall};
  }
  const size_t q = w.find(' ', p + 1);
  TakenWord taken{w.substr(p + 1, q - p - 1), static_cast<int16_t>(p + 2)};
  if (removes) w.erase(p + 1, q - p);
  return taken;
}

void PutWord(ProgramState& s, const std::string& word, const TakenWord& taken) {
  std::string& w = s.workingWords;
  size_t at = w.size();
  if (taken.start != 0) {
    if (taken.start < 1 || static_cast<size_t>(taken.start - 1) > w.size())
      throw PlatformError{err::IllegalFunctionCall};
    at = static_cast<size_t>(taken.start - 1);
  }
  w.insert(at, word + ' ');
}

}  // namespace qx
