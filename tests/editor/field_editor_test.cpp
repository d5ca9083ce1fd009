#include "editor/field_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/screen_common.h"
#include "support/key_names.h"
#include "support/test_state.h"

namespace qx {
namespace {

using test::ScriptExhausted;
using test::TestState;

using namespace test::keys;

constexpr int kRow = 10;
constexpr int kCol = 20;

// A field at row 10, column 20, in the given mode.
void setField(TestState& t, const std::string& text, int cursor, int maxLen = 0,
              const std::string& mode = "I") {
  ProgramState& s = t.s;
  s.fieldRow = kRow;
  s.fieldCol = kCol;
  s.fieldMaxLen = static_cast<int16_t>(maxLen);
  s.fieldText = text;
  s.fieldCursor = static_cast<int16_t>(cursor);
  s.editMode = mode;
  if (s.fieldTabStop == 0) s.fieldTabStop = 3;
}

// Runs the editor until it waits for a key the script does not have, so the
// screen shows the edit in progress.
void runUntilScriptEnds(TestState& t) { EXPECT_THROW(FieldEditor(t.s), ScriptExhausted); }

// The field's cells from its first column, trailing blanks trimmed.
std::string fieldCells(TestState& t) {
  std::string row = t.console.text(kRow);
  return row.size() < kCol ? "" : row.substr(kCol - 1);
}

void expectColour(TestState& t, int row, int col, int fg, int bg) {
  const Cell& cell = t.console.cellAt(row, col);
  EXPECT_EQ(cell.fg, fg) << "row " << row << " col " << col;
  EXPECT_EQ(cell.bg, bg) << "row " << row << " col " << col;
}

struct Typing {
  const char* what;
  std::string mode;
  std::string text;
  int cursor;
  std::string typed;
  std::string result;
  int resultCursor;
};

TEST(FieldEditor, ThreeDigitFieldTakesDigitsUpToItsLimit) {
  const Typing cases[] = {
      {"overtype replaces the 8", "O", "80", 1, "5", "50", 2},
      {"overtype 80 to 100", "O", "80", 1, "100", "100", 4},
      {"overtype refuses a fourth digit", "O", "80", 1, "1009", "100", 4},
      {"empty field takes three digits", "O", "", 1, "1234", "123", 4},
      {"a letter is refused", "O", "80", 2, "x", "80", 2},
      {"insert before the 8", "I", "80", 1, "5", "580", 2},
      {"insert refuses once three are held", "I", "80", 1, "56", "580", 2},
  };
  for (const Typing& c : cases) {
    TestState t;
    setField(t, c.text, c.cursor, 3, c.mode);
    t.s.fieldDigitsOnly = true;
    t.console.type(c.typed + Enter);
    FieldEditor(t.s);
    EXPECT_EQ(t.s.fieldText, c.result) << c.what;
    EXPECT_EQ(t.s.fieldCursor, c.resultCursor) << c.what;
  }
}

TEST(FieldEditor, FullFieldStillMovesDeletesAndErases) {
  const std::string full(39, 'a');
  {
    TestState t;
    setField(t, full, 40, 39, "I");
    t.console.keys({"x", Left, "y", Del, Backspace, "b", "c", "d", Enter});
    FieldEditor(t.s);
    // Del and Backspace make room for two characters; the third is refused.
    EXPECT_EQ(t.s.fieldText, std::string(37, 'a') + "bc");
    EXPECT_EQ(t.s.fieldCursor, 40);
  }
  {
    TestState t;
    setField(t, full, 40, 39, "O");
    t.console.keys({"x", Left, "y", "z", Enter});
    FieldEditor(t.s);
    // The last place can be overtyped, none beyond it.
    EXPECT_EQ(t.s.fieldText, std::string(38, 'a') + "y");
    EXPECT_EQ(t.s.fieldCursor, 40);
  }
}

TEST(FieldEditor, MovementAndDeletionStopAtTheEnds) {
  TestState t;
  setField(t, "abc", 1);
  t.console.keys({Backspace, Left, Right, Right, Right, Right, Del, Right, Enter});
  FieldEditor(t.s);
  EXPECT_EQ(t.s.fieldText, "abc");
  EXPECT_EQ(t.s.fieldCursor, 4);
  EXPECT_FALSE(t.s.fieldChanged);
}

TEST(FieldEditor, TabAndShiftTabUseTheMiddleStop) {
  struct Jump {
    std::string text;
    int from;
    std::string key;
    int to;
  };
  const Jump jumps[] = {
      {"abcdef", 1, Tab, 3},      {"abcdef", 2, Tab, 3},      {"abcdef", 3, Tab, 7},
      {"abcdef", 5, Tab, 7},      {"abcdef", 7, ShiftTab, 3}, {"abcdef", 4, ShiftTab, 3},
      {"abcdef", 3, ShiftTab, 1}, {"abcdef", 2, ShiftTab, 1}, {"a", 1, Tab, 2},
  };
  for (const Jump& j : jumps) {
    TestState t;
    setField(t, j.text, j.from);
    t.console.keys({j.key, Enter});
    FieldEditor(t.s);
    EXPECT_EQ(t.s.fieldCursor, j.to) << j.text << " from " << j.from
                                     << (j.key == Tab ? " Tab" : " Shift+Tab");
  }
}

TEST(FieldEditor, TabStopComesFromTheFirstEditOnly) {
  const std::pair<int, int> lengthToStop[] = {{0, 1}, {1, 1}, {5, 2}, {6, 3}, {7, 4}, {39, 20}};
  for (auto [length, stop] : lengthToStop) {
    TestState t;
    ASSERT_EQ(t.s.fieldTabStop, 0);
    t.s.fieldRow = kRow;
    t.s.fieldCol = kCol;
    t.s.fieldText = std::string(length, 'a');
    t.console.keys({Enter});
    FieldEditor(t.s);
    EXPECT_EQ(t.s.fieldTabStop, stop) << "first text of " << length;

    t.s.fieldText = std::string(30, 'b');
    t.s.fieldCursor = 1;
    t.console.keys({Enter});
    FieldEditor(t.s);
    EXPECT_EQ(t.s.fieldTabStop, stop) << "second edit after " << length;
  }
}

TEST(FieldEditor, CursorCellShowsTheModeColours) {
  {
    TestState t;
    setField(t, "ab cd", 3, 0, "I");
    runUntilScriptEnds(t);
    EXPECT_EQ(fieldCells(t), "ab_cd");
    expectColour(t, kRow, kCol + 1, 7, 0);
    expectColour(t, kRow, kCol + 2, 31, 0);
    expectColour(t, kRow, kCol + 3, 7, 0);
    EXPECT_EQ(t.console.rowText(25).substr(34, 10), "  INSERT  ");
    for (int col = 35; col <= 44; ++col) expectColour(t, 25, col, 31, 0);
  }
  {
    TestState t;
    setField(t, "ab", 3, 0, "O");
    runUntilScriptEnds(t);
    EXPECT_EQ(fieldCells(t), "ab\x1b");
    expectColour(t, kRow, kCol + 1, 7, 0);
    expectColour(t, kRow, kCol + 2, 0, 7);  // the arrow after the end
    expectColour(t, kRow, kCol + 3, 7, 0);
    EXPECT_EQ(t.console.rowText(25).substr(34, 10), " OVERTYPE ");
    for (int col = 35; col <= 44; ++col) expectColour(t, 25, col, 0, 7);
  }
}

TEST(FieldEditor, ShorterTextLeavesNoStaleCell) {
  TestState t;
  setField(t, "abcd", 5);
  t.console.keys({Backspace, Backspace});
  runUntilScriptEnds(t);
  EXPECT_EQ(fieldCells(t), "ab\x1b");
  t.console.keys({Left, Left, Del});
  runUntilScriptEnds(t);  // a new edit of "ab" with the cursor on the a
  EXPECT_EQ(fieldCells(t), "b");
}

TEST(FieldEditor, InsToggleChangesModeForThisAndLaterEdits) {
  TestState t;
  setField(t, "abc", 1, 0, "I");
  t.console.keys({"x", Ins, "y", Enter});
  FieldEditor(t.s);
  EXPECT_EQ(t.s.fieldText, "xybc");
  EXPECT_EQ(t.s.editMode, "O");

  t.s.fieldText = "abc";
  t.s.fieldCursor = 1;
  runUntilScriptEnds(t);
  EXPECT_EQ(t.console.rowText(25).substr(34, 10), " OVERTYPE ");
}

TEST(FieldEditor, UnusableModeBecomesOvertype) {
  for (const std::string mode : {"", "IO"}) {
    TestState t;
    setField(t, "abc", 1, 0, mode);
    t.console.keys({"x", Enter});
    FieldEditor(t.s);
    EXPECT_EQ(t.s.editMode, "O") << '"' << mode << '"';
    EXPECT_EQ(t.s.fieldText, "xbc") << '"' << mode << '"';
  }
}

TEST(FieldEditor, UpperCasesLettersOnlyWhenAsked) {
  for (bool upper : {true, false}) {
    TestState t;
    setField(t, "", 1);
    t.s.fieldUpperCase = upper;
    t.console.keys({"a", "z", "{", "\x81", "1", "Q", Enter});
    FieldEditor(t.s);
    EXPECT_EQ(t.s.fieldText, upper ? "AZ{\x81"
                                     "1Q"
                                   : "az{\x81"
                                     "1Q");
  }
}

TEST(FieldEditor, ControlAndUnknownExtendedKeysAreIgnored) {
  TestState t;
  setField(t, "abc", 2);
  t.console.keys({"\x01", "\x03", F1, Home, End, Up, Down, PgUp, PgDn, key::extended(0), Enter});
  t.s.fieldNavKey = "kept";
  FieldEditor(t.s);
  EXPECT_EQ(t.s.fieldText, "abc");
  EXPECT_EQ(t.s.fieldCursor, 2);
  EXPECT_EQ(t.s.fieldNavKey, "kept");  // untouched outside navigation mode
}

TEST(FieldEditor, EscThenNoGoesOnEditing) {
  TestState t;
  setField(t, "ab", 3, 0, "I");
  t.console.keys({"c", Esc});
  runUntilScriptEnds(t);
  EXPECT_EQ(fieldCells(t), "Confirm ABORT edit (Y/N)");
  for (int col = kCol; col < kCol + 25; ++col) expectColour(t, kRow, col, 31, 0);

  TestState u;
  setField(u, "ab", 3, 0, "I");
  u.console.keys({"c", Ins, Esc, "n"});
  runUntilScriptEnds(u);
  // The question is blanked out and the field drawn again in the mode chosen.
  EXPECT_EQ(u.console.text(kRow), std::string(kCol - 1, ' ') + "abc\x1b");
  EXPECT_EQ(u.console.rowText(25).substr(34, 10), " OVERTYPE ");

  TestState v;
  setField(v, "ab", 3, 0, "I");
  v.console.keys({"c", Ins, Esc, "n", Left, "d", Enter});
  FieldEditor(v.s);
  EXPECT_EQ(v.s.fieldText, "abd");
}

TEST(FieldEditor, EscThenNoKeepsTheTextTyped) {
  TestState t;
  setField(t, "ab", 3, 0, "I");
  t.console.keys({"c", Esc, "N", "d", Enter});
  FieldEditor(t.s);
  EXPECT_EQ(t.s.fieldText, "abcd");
  EXPECT_TRUE(t.s.fieldChanged);
}

TEST(FieldEditor, EscThenYesGivesBackTheInitialText) {
  TestState t;
  setField(t, "abc", 4, 0, "I");
  t.s.fieldNavMode = true;
  t.console.keys({Backspace, Backspace, "x", Esc, "y"});
  FieldEditor(t.s);
  EXPECT_EQ(t.s.fieldText, "abc");
  EXPECT_FALSE(t.s.fieldChanged);
  EXPECT_EQ(t.s.fieldNavKey, "");
  EXPECT_EQ(fieldCells(t), "abc");
  expectColour(t, kRow, kCol + 2, 7, 0);
}

TEST(FieldEditor, NavigationKeysEndTheEditAtTheFieldEnds) {
  struct Nav {
    int cursor;
    std::string key;
    std::string name;  // empty: the key is handled as an edit key
    int cursorAfter;
  };
  const Nav navs[] = {
      {1, Left, "LF", 1},   {2, Left, "", 1},     {4, Right, "RT", 4},      {3, Right, "", 4},
      {4, Tab, "TBRT", 4},  {1, Tab, "", 3},      {1, ShiftTab, "TBLF", 1}, {4, ShiftTab, "", 3},
      {2, Home, "HOME", 2}, {2, End, "END", 2},   {2, Up, "UP", 2},         {2, Down, "DN", 2},
      {2, PgUp, "PGUP", 2}, {2, PgDn, "PGDN", 2}, {2, Enter, "", 2},        {2, F1, "", 2},
  };
  for (const Nav& n : navs) {
    TestState t;
    setField(t, "abc", n.cursor);
    t.s.fieldNavMode = true;
    t.console.keys({n.key, Enter});
    FieldEditor(t.s);
    const bool endedByKey = t.console.scriptUsedUp() == false;
    const bool expectEnd = !n.name.empty() || n.key == Enter;
    EXPECT_EQ(endedByKey, expectEnd) << "key at " << n.cursor << " named " << n.name;
    EXPECT_EQ(t.s.fieldNavKey, n.name) << "key at " << n.cursor;
    EXPECT_EQ(t.s.fieldCursor, n.cursorAfter) << "key at " << n.cursor << " named " << n.name;
    EXPECT_EQ(t.s.fieldText, "abc");
  }
}

TEST(FieldEditor, NavigationKeyAcceptsTheEditedText) {
  TestState t;
  setField(t, "abc", 1);
  t.s.fieldNavMode = true;
  t.console.keys({"x", Down});
  FieldEditor(t.s);
  EXPECT_EQ(t.s.fieldText, "xabc");
  EXPECT_TRUE(t.s.fieldChanged);
  EXPECT_EQ(t.s.fieldNavKey, "DN");
  EXPECT_EQ(fieldCells(t), "xabc");
}

TEST(FieldEditor, RowTwentyFiveIsRestoredAfterTheEdit) {
  TestState t;
  t.console.setColour(15, 0);
  BoxFrame(t.s);
  t.console.locate(25, 40);
  t.console.write("X");
  const std::string before = t.console.rowText(25);
  setField(t, "abc", 1);
  t.console.keys({"z", Enter});
  FieldEditor(t.s);
  EXPECT_EQ(t.console.rowText(25), before);
  for (int col = 35; col <= 44; ++col) expectColour(t, 25, col, 7, 0);
  EXPECT_EQ(t.console.row(), 25);
  EXPECT_EQ(t.console.col(), 45);
  // The field shows the plain text with no cursor cell.
  EXPECT_EQ(t.console.rowText(kRow).substr(kCol - 1, 5), "zabc ");
  for (int col = kCol; col < kCol + 5; ++col) expectColour(t, kRow, col, 7, 0);
}

TEST(FieldEditor, StartCursorCarriesOverFromTheLastEdit) {
  TestState t;
  setField(t, "abcdef", 7);
  t.console.keys({Left, Left, Left, Enter});
  FieldEditor(t.s);
  ASSERT_EQ(t.s.fieldCursor, 4);

  t.s.fieldText = "0123456789";
  t.console.keys({"X", Enter});
  FieldEditor(t.s);
  EXPECT_EQ(t.s.fieldText, "012X3456789");

  t.s.fieldText = "ab";  // shorter than the cursor left behind
  t.console.keys({"Y", Enter});
  FieldEditor(t.s);
  EXPECT_EQ(t.s.fieldText, "abY");

  t.s.fieldText = "ab";
  t.s.fieldCursor = 0;
  t.console.keys({"Z", Enter});
  FieldEditor(t.s);
  EXPECT_EQ(t.s.fieldText, "Zab");
}

TEST(FieldEditor, FieldRunningPastTheRightEdgeWraps) {
  for (int row : {10, 24, 25}) {
    TestState t;
    setField(t, std::string(80, 'a'), 1);
    t.s.fieldRow = static_cast<int16_t>(row);
    t.s.fieldCol = 33;
    t.console.keys({"b", Tab, Tab, "c", Esc, "n", Enter});
    FieldEditor(t.s);
    EXPECT_EQ(t.s.fieldText, "b" + std::string(80, 'a') + "c") << "row " << row;
  }
  TestState t;
  setField(t, std::string(80, 'a'), 81);
  t.s.fieldCol = 33;
  runUntilScriptEnds(t);
  EXPECT_EQ(t.console.text(kRow), std::string(32, ' ') + std::string(48, 'a'));
  EXPECT_EQ(t.console.text(kRow + 1), std::string(32, 'a') + "\x1b");
}

TEST(EditField, DescribesTheFieldAndLeavesNoFlagBehind) {
  TestState t;
  t.s.editMode = "I";
  const FieldDescription digitsWithNavigation{
      .row = kRow, .col = kCol, .maxLen = 3, .digitsOnly = true, .navigationKeys = true};
  t.console.keys({"7", "x", Down});
  EXPECT_EQ(EditField(t.s, digitsWithNavigation, ""), "7");
  EXPECT_EQ(t.s.fieldNavKey, "DN");
  EXPECT_TRUE(t.s.fieldChanged);
  EXPECT_EQ(t.s.fieldRow, kRow);
  EXPECT_EQ(t.s.fieldCol, kCol);
  EXPECT_EQ(t.s.fieldMaxLen, 3);
  EXPECT_EQ(fieldCells(t), "7");
  EXPECT_FALSE(t.s.fieldDigitsOnly);
  EXPECT_FALSE(t.s.fieldNavMode);

  // The next field takes letters, and Home does not end it.
  t.s.fieldCursor = 1;
  t.console.keys({"a", Home, "b", Enter});
  EXPECT_EQ(EditField(t.s, {.row = kRow + 1, .col = kCol, .maxLen = 10}, ""), "ab");
  EXPECT_EQ(t.s.fieldText, "ab");
}

}  // namespace
}  // namespace qx
