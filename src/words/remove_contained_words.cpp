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

void readWord(ProgramState& s, int16_t index, std::string& into) { into = TakeWord(s, index, false).text; }

// Takes word outerIndex out of the list and adds it to the removed words on
// screen; the running text wraps and scrolls like any other.
void removeOuterWord(ProgramState& s, int16_t outerIndex) {
  const std::string removed = TakeWord(s, outerIndex, true).text;
  s.console.locate(s.removedRow, s.removedCol);
  s.console.write(removed + ", ");
  s.removedRow = static_cast<int16_t>(s.console.row());
  s.removedCol = static_cast<int16_t>(s.console.col());
  NormalizeWords(s);
}

}  // namespace

void RemoveContainedWords(ProgramState& s) {
  drawRemovalScreen(s);
  std::string outerWord, innerWord;
  // The outer word is tested for lying inside the inner one.
  for (int16_t outerIndex = 1; outerIndex <= s.wordCount; ++outerIndex) {
    readWord(s, outerIndex, outerWord);
    for (int16_t innerIndex = 1; innerIndex <= s.wordCount; ++innerIndex) {
      if (innerIndex == outerIndex) continue;
      // A long list (one retrieved from a file) takes a while: let the
      // terminal show the counters as they go.
      s.console.keepShowing();
      s.console.locate(5, 33);
      s.console.writeInteger(outerIndex);
      s.console.locate(5, 45);
      s.console.writeInteger(innerIndex);
      readWord(s, innerIndex, innerWord);
      if (innerWord.find(outerWord) == std::string::npos) continue;
      removeOuterWord(s, outerIndex);
      if (outerIndex > 1) {
        // The word in front finishes this pass; the word that moved into
        // the removed one's place gets its own full pass next.
        --outerIndex;
        if (innerIndex > 1) --innerIndex;
      } else {
        // The word that moved into first place is tested against every
        // word, not only those behind the current inner index, so that no
        // remaining word lies inside another.
        innerIndex = 0;
      }
      readWord(s, outerIndex, outerWord);
    }
  }
  NormalizeWords(s);
}

}  // namespace qx
