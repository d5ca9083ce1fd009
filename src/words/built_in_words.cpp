// The demonstration's built-in list: its title, then the 32 words.
#include <array>
#include <string>

#include "screen/screen_common.h"
#include "state/text.h"
#include "words/word_list.h"

namespace qx {

namespace {

constexpr int kBuiltInWords = 32;

constexpr std::array<const char*, kBuiltInWords + 1> builtInWordList = {
    "Computer Terms",  //
    "computer",       "Diskette", "HardDisk", "Keyboard", "CPU",         "Video",     "Memory",   "Clock",
    "Byte",           "DOS",      "Basic",    "TurnKey",  "Application", "Monitor",   "Pascal",   "Floppy",
    "Variable",       "Drive",    "Language", "Execute",  "Program",     "interface", "Hardware", "Software",
    "serial",         "printer",  "screen",   "mouse",    "cobol",       "fortran",   "compiler", "linker",
};

// The next text of the built-in list; empty once the list is used up.
std::string nextBuiltInText(ProgramState& s) {
  if (s.builtInPosition < 0 || s.builtInPosition >= static_cast<int>(builtInWordList.size())) return {};
  return builtInWordList[s.builtInPosition++];
}

}  // namespace

void ReadBuiltInTitle(ProgramState& s) {
  s.builtInPosition = 0;
  s.puzzleTitle = nextBuiltInText(s);
}

void LoadBuiltInWords(ProgramState& s) {
  HeaderScreen(s);
  s.workingWords.clear();
  s.wordCount = 0;
  s.currentWord.clear();
  for (;;) {
    s.currentWord = s.wordCount < kBuiltInWords ? upperCased(trimBlanks(nextBuiltInText(s))) : std::string();
    if (s.currentWord.empty()) break;
    s.workingWords += s.currentWord + ' ';
    ++s.wordCount;
  }
  SplitWords(s);
}

}  // namespace qx
