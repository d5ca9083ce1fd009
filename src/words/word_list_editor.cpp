#include "words/word_list_editor.h"

#include "editor/field_editor.h"
#include "screen/screen_common.h"
#include "state/text.h"
#include "words/word_list.h"

namespace qx {

namespace {

// Three columns of 20 slots make a page. A list of more than 60 words goes
// on over further pages, each laid out and moved through as the first, so
// that every word counted can be seen and edited; the screen shows the page
// on which the field stands.
constexpr int kShownSlots = 60;
constexpr int kEditSlotWidth = 24;  // from one column of slots to the next
constexpr int kMaxWordLength = 19;

int pageOf(int slot) { return (slot - 1) / kShownSlots; }
// 1 to 60: the slot's place on its page.
int placeOnPage(int slot) { return (slot - 1) % kShownSlots + 1; }
int slotRow(int slot) { return placeOnPage(slot) % 20 == 0 ? 23 : placeOnPage(slot) % 20 + 3; }
int slotCol(int slot) { return (placeOnPage(slot) - 1) / 20 * kEditSlotWidth + 6; }

void drawWordListScreen(ProgramState& s, std::string& words) {
  Console& c = s.console;
  c.clear();
  ScreenHeader(s);
  c.locate(25, 5);
  c.write("To exit, press <End> twice");
  NormalizeWords(s, words);
  const int first = pageOf(s.editSlot) * kShownSlots + 1;
  for (int i = first; i <= s.wordCount && i < first + kShownSlots; ++i) {
    c.locate(slotRow(i), slotCol(i));
    // A word longer than the slot (only possible from a file) is cut to it.
    c.write(TakeWord(words, i, false).text.substr(0, kEditSlotWidth));
  }
}

void bringSlotIntoRange(ProgramState& s) {
  if (s.editSlot < 1) s.editSlot = 1;
  if (s.editSlot > s.wordCount + 1) s.editSlot = static_cast<int16_t>(s.wordCount + 1);
}

bool lettersAndBlanksOnly(const std::string& text) {
  for (char c : text)
    if (c != ' ' && (c < 'A' || c > 'Z')) return false;
  return true;
}

// Edits the slot's word until it holds letters only; gives the last edit's
// result with its text trimmed.
FieldResult editSlotWord(ProgramState& s, const std::string& word) {
  Console& c = s.console;
  const FieldDescription field{.row = slotRow(s.editSlot),
                               .col = slotCol(s.editSlot),
                               .maxLen = kMaxWordLength,
                               .upperCase = true,
                               .navigationKeys = true};
  FieldResult edited;
  edited.text = word;
  for (bool lettersOk = false; !lettersOk;) {
    edited = EditField(s, field, edited.text);
    lettersOk = lettersAndBlanksOnly(edited.text);
    edited.text = trimBlanks(edited.text);
    if (!lettersOk) {
      c.locate(25, 50);
      c.setColour(s.warningColour, 0);
      c.write("Letters Only");
      c.setNormalColour();
    }
  }
  c.locate(25, 50);
  c.writeBlanks(12);
  return edited;
}

// Moves the field as the navigation key that ended the edit of the word
// says; true when the user leaves.
bool actOnNavigationKey(ProgramState& s, const std::string& k, const std::string& word) {
  const int afterLast = s.wordCount + 1;
  if (k == "HOME") {
    s.editSlot = 1;
  } else if (k == "END") {
    if (s.editSlot == afterLast) return true;
    s.editSlot = static_cast<int16_t>(afterLast);
  } else if (k == "UP") {
    --s.editSlot;
  } else if (k.empty()) {
    if (!word.empty()) ++s.editSlot;
  } else if (k == "LF" || k == "TBLF") {
    if (placeOnPage(s.editSlot) > 20) {
      s.editSlot -= 20;
      s.fieldCursor = static_cast<int16_t>(word.size() + 1);
    }
  } else if (k == "RT" || k == "TBRT") {
    if (placeOnPage(s.editSlot) <= 40 && s.editSlot + 20 < afterLast) {
      s.editSlot += 20;
      s.fieldCursor = 1;
    }
  } else if (k == "DN") {
    if (s.editSlot < afterLast) ++s.editSlot;
  }
  return false;
}

}  // namespace

void WordListEditor(ProgramState& s, std::string& words) {
  int shownPage = -1;
  // The list is drawn on entry and again after every change of a word.
  for (bool changed = true;;) {
    // The count first: it decides where the field may stand, and so which
    // page is shown.
    if (changed) NormalizeWords(s, words);
    bringSlotIntoRange(s);
    if (changed || pageOf(s.editSlot) != shownPage) {
      drawWordListScreen(s, words);
      shownPage = pageOf(s.editSlot);
    }
    // The slot after the last word takes nothing: its word is added at the end.
    const TakenWord taken = s.wordCount >= s.editSlot ? TakeWord(words, s.editSlot, true) : TakenWord{};
    const FieldResult edited = editSlotWord(s, taken.text);
    PutWord(words, edited.text, taken);
    if (actOnNavigationKey(s, edited.navKey, edited.text)) break;
    changed = edited.changed;
  }
  SplitWords(s, words);
}

}  // namespace qx
