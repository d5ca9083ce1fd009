// The demonstration's built-in list: its title, then the 32 words.
#include <array>
#include <string>

#include "screen/screen_common.h"
#include "state/text.h"
#include "words/word_list.h"

namespace qx {

namespace {

constexpr int kBuiltInWords = 32;

// One slot more than kBuiltInWords: the title sits at 0 and the words at 1 to 32. Too many entries
// would not compile, but too few would leave null pointers at the end, so the count changes with
// the list.
constexpr std::array<const char*, kBuiltInWords + 1> builtInWordList = {
    "Computer Terms",  //
    "computer",       "Diskette", "HardDisk", "Keyboard", "CPU",         "Video",     "Memory",   "Clock",
    "Byte",           "DOS",      "Basic",    "TurnKey",  "Application", "Monitor",   "Pascal",   "Floppy",
    "Variable",       "Drive",    "Language", "Execute",  "Program",     "interface", "Hardware", "Software",
    "serial",         "printer",  "screen",   "mouse",    "cobol",       "fortran",   "compiler", "linker",
};

}  // namespace

void ReadBuiltInTitle(ProgramState& s) { s.puzzleTitle = builtInWordList[0]; }

// The words follow the title in the list.
void LoadBuiltInWords(ProgramState& s) {
  HeaderScreen(s);
  std::string words;
  // Upper-cased, each followed by a blank, the text starts "COMPUTER DISKETTE HARDDISK "; starting
  // at 1 keeps the title out.
  for (int i = 1; i <= kBuiltInWords; ++i) words += upperCased(trimBlanks(builtInWordList[i])) + ' ';
  SplitWords(s, words);
}

}  // namespace qx
