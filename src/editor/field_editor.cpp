#include "editor/field_editor.h"

#include <algorithm>
#include <utility>

#include "screen/rounding.h"
#include "screen/screen_common.h"
#include "state/text.h"

namespace qx {

namespace {

constexpr int kIndicatorRow = 25;
constexpr int kIndicatorCol = 35;
constexpr int kIndicatorWidth = 10;
constexpr uint8_t kEndArrow = 27;  // left arrow: the cursor stands after the end
constexpr char kAbortQuestion[] = "Confirm ABORT edit (Y/N) ";
constexpr int kTabAsExtended = 9;  // navigation mode decodes Tab as an extended key

// The working values of one edit; nothing of it survives the edit but what
// it gives back.
struct Edit {
  const FieldDescription& field;
  std::string text{};         // the text being edited
  std::string initialText{};  // given back on a confirmed Esc
  std::string savedRow25{};   // what the mode indicator covers
  std::string navKey{};       // the navigation key that ended the edit
  bool insert = false;        // insert mode, else overtype
  int cursorFg = kNormalFg;   // colours of the cursor cell
  int cursorBg = kNormalBg;
};

bool isExtended(const std::string& k) { return k.size() == 2 && k[0] == '\0'; }
bool isExtended(const std::string& k, int scan) {
  return isExtended(k) && static_cast<uint8_t>(k[1]) == scan;
}

int textLength(const Edit& e) { return static_cast<int>(e.text.size()); }

void enterMode(ProgramState& s, Edit& e, bool insert) {
  Console& c = s.console;
  e.insert = insert;
  c.locate(kIndicatorRow, kIndicatorCol);
  if (insert) {
    e.cursorFg = s.warningColour;
    e.cursorBg = 0;
    c.setColour(e.cursorFg, e.cursorBg);
    c.write("  INSERT  ");
  } else {
    e.cursorFg = 0;
    e.cursorBg = 7;
    c.setColour(e.cursorFg, e.cursorBg);
    c.write(" OVERTYPE ");
  }
  c.setNormalColour();
}

// The text with the cursor cell; a blank under the cursor shows as "_",
// a cursor after the end as the arrow. The trailing blank erases the cell
// freed when the text has become one character shorter.
void drawField(ProgramState& s, const Edit& e) {
  Console& c = s.console;
  const int cursor = s.fieldCursor;
  c.locate(e.field.row, e.field.col);
  c.setNormalColour();
  if (cursor > textLength(e)) {
    c.write(e.text);
    c.setColour(e.cursorFg, e.cursorBg);
    c.writeChar(kEndArrow);
    c.setNormalColour();
    c.write(" ");
    return;
  }
  c.write(e.text + " ");
  c.locate(e.field.row, e.field.col);
  c.write(std::string_view(e.text).substr(0, cursor - 1));
  const char under = e.text[cursor - 1];
  c.setColour(e.cursorFg, e.cursorBg);
  c.writeChar(under == ' ' ? '_' : static_cast<uint8_t>(under));
  c.setNormalColour();
}

// Shows the plain text and gives back what the row 25 indicator covered.
void finishEdit(ProgramState& s, const Edit& e) {
  Console& c = s.console;
  c.locate(e.field.row, e.field.col);
  c.setNormalColour();
  c.write(e.text + " ");
  c.locate(kIndicatorRow, kIndicatorCol);
  c.write(e.savedRow25);
}

// Asks whether to abandon the edit; true when the user confirms with Y.
bool confirmAbort(ProgramState& s, const Edit& e) {
  Console& c = s.console;
  c.locate(e.field.row, e.field.col);
  c.setColour(s.warningColour, 0);
  c.write(kAbortQuestion);
  c.setNormalColour();
  const std::string answer = ReadKeyUpperCased(s);
  c.locate(e.field.row, e.field.col);
  c.writeBlanks(sizeof kAbortQuestion - 1);
  return answer == "Y";
}

// In navigation mode a navigation key becomes Enter, named in navKey;
// Left, Right, Tab and Shift+Tab only at the field's ends.
std::string decodeNavigationKey(const ProgramState& s, Edit& e, std::string k) {
  e.navKey.clear();
  if (k == key::Tab) k = key::extended(kTabAsExtended);
  if (!isExtended(k)) return k;
  const bool atStart = s.fieldCursor == 1;
  const bool atEnd = s.fieldCursor == textLength(e) + 1;
  std::string name;
  switch (static_cast<uint8_t>(k[1])) {
    case key::HomeScan: name = "HOME"; break;
    case key::UpScan: name = "UP"; break;
    case key::PgUpScan: name = "PGUP"; break;
    case key::LeftScan: name = atStart ? "LF" : ""; break;
    case key::RightScan: name = atEnd ? "RT" : ""; break;
    case key::EndScan: name = "END"; break;
    case key::DownScan: name = "DN"; break;
    case key::PgDnScan: name = "PGDN"; break;
    case kTabAsExtended:
      if (!atEnd) return key::Tab;
      name = "TBRT";
      break;
    case key::ShiftTabScan: name = atStart ? "TBLF" : ""; break;
    default: break;
  }
  if (name.empty()) return k;
  e.navKey = name;
  return key::Enter;
}

bool fieldFull(const ProgramState& s, const Edit& e) {
  const int maxLen = e.field.maxLen;
  if (maxLen <= 0) return false;
  // A text given longer than the limit cannot grow further either.
  return e.insert ? textLength(e) >= maxLen : s.fieldCursor > maxLen;
}

void typeCharacter(ProgramState& s, Edit& e, char typed) {
  if (fieldFull(s, e)) return;
  if (e.field.upperCase) typed = upperCased(typed);
  if (e.field.digitsOnly && (typed < '0' || typed > '9')) return;
  const size_t at = static_cast<size_t>(s.fieldCursor - 1);
  if (e.insert || at >= e.text.size())
    e.text.insert(at, 1, typed);
  else
    e.text[at] = typed;
  ++s.fieldCursor;
}

enum class Outcome { Editing, Finished, AbortAsked };

// One key's effect; the tests are made in this order and the first that
// applies decides. Keys whose condition is not met are ignored.
Outcome handleKey(ProgramState& s, Edit& e, const std::string& k) {
  const int len = textLength(e);
  int16_t& cursor = s.fieldCursor;
  if (k == key::Enter) return Outcome::Finished;
  if (k == key::Esc) return Outcome::AbortAsked;
  if (isExtended(k, key::RightScan) && cursor <= len) {
    ++cursor;
  } else if (isExtended(k, key::LeftScan) && cursor > 1) {
    --cursor;
  } else if (isExtended(k, key::ShiftTabScan)) {
    cursor = cursor <= s.fieldTabStop ? 1 : s.fieldTabStop;
  } else if (k == key::Tab) {
    cursor =
        static_cast<int16_t>(cursor >= s.fieldTabStop ? len + 1 : std::min<int>(s.fieldTabStop, len + 1));
  } else if (isExtended(k, key::DelScan) && cursor <= len) {
    e.text.erase(static_cast<size_t>(cursor - 1), 1);
  } else if (k == key::Backspace && cursor > 1) {
    e.text.erase(static_cast<size_t>(cursor - 2), 1);
    --cursor;
  } else if (isExtended(k, key::InsScan)) {
    s.editMode = e.insert ? "O" : "I";
    enterMode(s, e, !e.insert);
  } else if (k.size() == 1 && static_cast<uint8_t>(k[0]) >= 32) {
    typeCharacter(s, e, k[0]);
  }
  return Outcome::Editing;
}

}  // namespace

FieldResult EditField(ProgramState& s, const FieldDescription& field, std::string text) {
  Edit e{.field = field, .text = std::move(text)};
  if (s.fieldTabStop == 0)
    s.fieldTabStop = static_cast<int16_t>(std::max<long>(1, roundHalfEven(textLength(e) / 2.0)));
  for (int col = kIndicatorCol; col < kIndicatorCol + kIndicatorWidth; ++col)
    e.savedRow25 += static_cast<char>(s.console.charAt(kIndicatorRow, col));
  if (s.fieldCursor > textLength(e)) s.fieldCursor = static_cast<int16_t>(textLength(e) + 1);
  if (s.fieldCursor < 1) s.fieldCursor = 1;
  e.initialText = e.text;
  if (s.editMode.size() != 1) s.editMode = "O";
  enterMode(s, e, s.editMode == "I");

  for (;;) {
    drawField(s, e);
    std::string k = ReadKeyWaiting(s);
    if (field.navigationKeys) k = decodeNavigationKey(s, e, k);
    const Outcome outcome = handleKey(s, e, k);
    if (outcome == Outcome::Finished) break;
    if (outcome == Outcome::AbortAsked) {
      if (confirmAbort(s, e)) {
        e.text = e.initialText;
        drawField(s, e);
        break;
      }
      enterMode(s, e, s.editMode != "O");
    }
  }
  finishEdit(s, e);
  const bool changed = e.text != e.initialText;
  return {std::move(e.text), changed, std::move(e.navKey)};
}

}  // namespace qx
