#include "words/remove_contained_words.h"

#include "screen/screen_common.h"
#include "words/word_list.h"

namespace qx {

namespace {

void drawRemovalScreen(ProgramState& s) {
  Console& c = s.console;
  HeaderScreen(s);
  c.write("Eliminating Duplicates. Checking     Against");
  c.endLine();
  c.endLine();
  c.endLine();
  c.write("Words Removed:");
  c.endLine();
  s.removedRow = static_cast<int16_t>(c.row());
  s.removedCol = static_cast<int16_t>(c.col());
}

void readWord(ProgramState& s, int16_t index, std::string& into) {
  s.takeIndex = index;
  TakeWord(s);
  into = s.currentWord;
}

// Takes word outerIndex out of the list and adds it to the removed words on
// screen; the running text wraps and scrolls like any other.
void removeOuterWord(ProgramState& s) {
  s.takeRemoves = true;
  s.takeIndex = s.outerIndex;
  TakeWord(s);
  s.console.locate(s.removedRow, s.removedCol);
  s.console.write(s.currentWord + ", ");
  s.removedRow = static_cast<int16_t>(s.console.row());
  s.removedCol = static_cast<int16_t>(s.console.col());
  s.takeRemoves = false;
  NormalizeWords(s);
}

}  // namespace

void RemoveContainedWords(ProgramState& s) {
  drawRemovalScreen(s);
  s.takeRemoves = false;
  for (s.outerIndex = 1; s.outerIndex <= s.wordCount; ++s.outerIndex) {
    readWord(s, s.outerIndex, s.outerWord);
    for (s.innerIndex = 1; s.innerIndex <= s.wordCount; ++s.innerIndex) {
      if (s.innerIndex == s.outerIndex) continue;
      s.console.locate(5, 33);
      s.console.writeInteger(s.outerIndex);
      s.console.locate(5, 45);
      s.console.writeInteger(s.innerIndex);
      readWord(s, s.innerIndex, s.innerWord);
      if (s.innerWord.find(s.outerWord) == std::string::npos) continue;
      removeOuterWord(s);
      if (s.outerIndex > 1) {
        // The word in front finishes this pass; the word that moved into
        // the removed one's place gets its own full pass next.
        --s.outerIndex;
        if (s.innerIndex > 1) --s.innerIndex;
      } else {
        // The word that moved into first place is tested against every
        // word, not only those behind the current inner index, so that no
        // remaining word lies inside another.
        s.innerIndex = 0;
      }
      readWord(s, s.outerIndex, s.outerWord);
    }
  }
  NormalizeWords(s);
}

}  // namespace qx
