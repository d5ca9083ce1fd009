/*
 * Drives EditField with a script of keys on a fake console and checks what it returns, the cursor
 * and mode it leaves in the state, and the cells it has painted. A test sets the start cursor and
 * mode, queues its keys and only then calls EditField, because the editor reads straight from that
 * queue. The cursor, mode and tab stop live in the shared state and outlast a call, so some tests
 * run several edits on one state to see what carries over. A script with no ending key throws
 * ScriptExhausted, which is how the screen is seen in the middle of an edit.
 */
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

// Rows and columns count from 1. From column 20 even a 39-character field, with the cursor behind
// it in column 59, stays on one row.
constexpr int kRow = 10;
constexpr int kCol = 20;

// A field at row 10, column 20.
FieldDescription field(int maxLen = 0) { return {.row = kRow, .col = kCol, .maxLen = maxLen}; }

// What an edit starts from besides its text: the cursor and the mode, and
// the tab stop 3 unless an edit has set it.
void startAt(TestState& t, int cursor, const std::string& mode = "I") {
  t.s.fieldCursor = static_cast<int16_t>(cursor);
  t.s.editMode = mode;
  // 0 means no edit has set the stop yet. Filling in 3 here keeps the first edit from deriving it
  // from its text, so the Tab tests don't depend on the text's length.
  if (t.s.fieldTabStop == 0) t.s.fieldTabStop = 3;
}

// Runs the editor until it waits for a key the script does not have, so the
// screen shows the edit in progress.
void runUntilScriptEnds(TestState& t, const std::string& text, const FieldDescription& f = field()) {
  // The exception breaks the edit off before it ends, so the cursor cell and the mode label are
  // still on the screen for the checks that follow.
  EXPECT_THROW(EditField(t.s, f, text), ScriptExhausted);
}

// The field's cells from its first column, trailing blanks trimmed.
std::string fieldCells(TestState& t) {
  std::string row = t.console.text(kRow);
  // The trimmed row may end before the field starts, and substr would throw on a start beyond its
  // end. Column 20 is index 19.
  return row.size() < kCol ? "" : row.substr(kCol - 1);
}

void expectColour(TestState& t, int row, int col, int fg, int bg) {
  const Cell& cell = t.console.cellAt(row, col);
  EXPECT_EQ(cell.fg, fg) << "row " << row << " col " << col;
  EXPECT_EQ(cell.bg, bg) << "row " << row << " col " << col;
}

// One row of the typing table. Cursors count from 1, and length + 1 is the place behind the last
// character, so "100" can end with cursor 4.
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
  // The limit counts the characters held, not the cursor place. Overtyping "80" with "100"
  // replaces both digits and appends the third; inserting "56" before "80" takes the 5, giving
  // "580", and refuses the 6 although the cursor is only at 2.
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
    startAt(t, c.cursor, c.mode);
    FieldDescription digits = field(3);
    digits.digitsOnly = true;
    t.console.type(c.typed + Enter);
    EXPECT_EQ(EditField(t.s, digits, c.text).text, c.result) << c.what;
    EXPECT_EQ(t.s.fieldCursor, c.resultCursor) << c.what;
  }
}

TEST(FieldEditor, FullFieldStillMovesDeletesAndErases) {
  const std::string full(39, 'a');
  {
    TestState t;
    startAt(t, 40, "I");
    // The cursor goes 40, 39 on Left, stays there for Del, then 38 on Backspace, leaving 37
    // letters. The b and c bring it back to 40 with the field full again.
    t.console.keys({"x", Left, "y", Del, Backspace, "b", "c", "d", Enter});
    // Del and Backspace make room for two characters; the third is refused.
    EXPECT_EQ(EditField(t.s, field(39), full).text, std::string(37, 'a') + "bc");
    EXPECT_EQ(t.s.fieldCursor, 40);
  }
  {
    TestState t;
    startAt(t, 40, "O");
    t.console.keys({"x", Left, "y", "z", Enter});
    // The last place can be overtyped, none beyond it.
    EXPECT_EQ(EditField(t.s, field(39), full).text, std::string(38, 'a') + "y");
    EXPECT_EQ(t.s.fieldCursor, 40);
  }
}

TEST(FieldEditor, MovementAndDeletionStopAtTheEnds) {
  TestState t;
  startAt(t, 1);
  // Backspace and Left do nothing at 1. The four Rights go 2, 3, 4 and stay at 4, where Del finds
  // nothing to remove.
  t.console.keys({Backspace, Left, Right, Right, Right, Right, Del, Right, Enter});
  const FieldResult r = EditField(t.s, field(), "abc");
  EXPECT_EQ(r.text, "abc");
  EXPECT_EQ(t.s.fieldCursor, 4);
  EXPECT_FALSE(r.changed);
}

TEST(FieldEditor, TabAndShiftTabUseTheMiddleStop) {
  struct Jump {
    std::string text;
    int from;
    std::string key;
    int to;
  };
  // The stops are 1, the middle stop 3 and the place behind the text, which is 7 for "abcdef". For
  // "a" the middle stop lies beyond the text, so Tab goes to the end at 2 instead.
  const Jump jumps[] = {
      {"abcdef", 1, Tab, 3},      {"abcdef", 2, Tab, 3},      {"abcdef", 3, Tab, 7},
      {"abcdef", 5, Tab, 7},      {"abcdef", 7, ShiftTab, 3}, {"abcdef", 4, ShiftTab, 3},
      {"abcdef", 3, ShiftTab, 1}, {"abcdef", 2, ShiftTab, 1}, {"a", 1, Tab, 2},
  };
  for (const Jump& j : jumps) {
    TestState t;
    startAt(t, j.from);
    t.console.keys({j.key, Enter});
    EditField(t.s, field(), j.text);
    EXPECT_EQ(t.s.fieldCursor, j.to) << j.text << " from " << j.from
                                     << (j.key == Tab ? " Tab" : " Shift+Tab");
  }
}

TEST(FieldEditor, TabStopComesFromTheFirstEditOnly) {
  // The expected stops are half the length, with a half rounded to the even number, and at least
  // 1: 5 gives 2.5 and so 2, 7 gives 3.5 and so 4.
  const std::pair<int, int> lengthToStop[] = {{0, 1}, {1, 1}, {5, 2}, {6, 3}, {7, 4}, {39, 20}};
  for (auto [length, stop] : lengthToStop) {
    TestState t;
    // startAt is not used here, as it would fill in a stop and the first edit would no longer
    // choose one.
    ASSERT_EQ(t.s.fieldTabStop, 0);
    t.console.keys({Enter});
    EditField(t.s, field(), std::string(length, 'a'));
    EXPECT_EQ(t.s.fieldTabStop, stop) << "first text of " << length;

    t.s.fieldCursor = 1;
    t.console.keys({Enter});
    EditField(t.s, field(), std::string(30, 'b'));
    EXPECT_EQ(t.s.fieldTabStop, stop) << "second edit after " << length;
  }
}

TEST(FieldEditor, CursorCellShowsTheModeColours) {
  {
    TestState t;
    startAt(t, 3, "I");
    runUntilScriptEnds(t, "ab cd");
    // The cursor stands on the blank in the text, which insert mode shows as an underscore; the
    // text itself is not changed.
    EXPECT_EQ(fieldCells(t), "ab_cd");
    expectColour(t, kRow, kCol + 1, 7, 0);
    expectColour(t, kRow, kCol + 2, 31, 0);
    expectColour(t, kRow, kCol + 3, 7, 0);
    // Index 34 is column 35, so these ten characters are the same cells whose colours the loop
    // checks.
    EXPECT_EQ(t.console.rowText(25).substr(34, 10), "  INSERT  ");
    for (int col = 35; col <= 44; ++col) expectColour(t, 25, col, 31, 0);
  }
  {
    TestState t;
    startAt(t, 3, "O");
    runUntilScriptEnds(t, "ab");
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
  startAt(t, 5);
  // From 5 behind "abcd" the two Backspaces leave "ab" with the cursor at 3. The arrow moves there
  // too, and its old cell and those of c and d must be blank.
  t.console.keys({Backspace, Backspace});
  runUntilScriptEnds(t, "abcd");
  EXPECT_EQ(fieldCells(t), "ab\x1b");
  t.console.keys({Left, Left, Del});
  runUntilScriptEnds(t, "ab");  // a new edit of "ab" with the cursor on the a
  EXPECT_EQ(fieldCells(t), "b");
}

TEST(FieldEditor, InsToggleChangesModeForThisAndLaterEdits) {
  TestState t;
  startAt(t, 1, "I");
  // The x is inserted, giving "xabc" with the cursor at 2; after Ins the y replaces the a.
  t.console.keys({"x", Ins, "y", Enter});
  EXPECT_EQ(EditField(t.s, field(), "abc").text, "xybc");
  EXPECT_EQ(t.s.editMode, "O");

  t.s.fieldCursor = 1;
  runUntilScriptEnds(t, "abc");
  EXPECT_EQ(t.console.rowText(25).substr(34, 10), " OVERTYPE ");
}

TEST(FieldEditor, UnusableModeBecomesOvertype) {
  // Neither value is exactly "I" or "O". The result tells the modes apart: inserting would give
  // "xabc".
  for (const std::string mode : {"", "IO"}) {
    TestState t;
    startAt(t, 1, mode);
    t.console.keys({"x", Enter});
    EXPECT_EQ(EditField(t.s, field(), "abc").text, "xbc") << '"' << mode << '"';
    EXPECT_EQ(t.s.editMode, "O") << '"' << mode << '"';
  }
}

TEST(FieldEditor, UpperCasesLettersOnlyWhenAsked) {
  for (bool upper : {true, false}) {
    TestState t;
    startAt(t, 1);
    FieldDescription letters = field();
    letters.upperCase = upper;
    // The brace is the character right after z, so it catches a range that runs one too far; \x81
    // lies outside ASCII and must pass unchanged.
    t.console.keys({"a", "z", "{", "\x81", "1", "Q", Enter});
    // The literals are split after \x81 because a hex escape takes in every hex digit that
    // follows, and the 1 would become part of it.
    EXPECT_EQ(EditField(t.s, letters, "").text, upper ? "AZ{\x81"
                                                        "1Q"
                                                      : "az{\x81"
                                                        "1Q");
  }
}

TEST(FieldEditor, ControlAndUnknownExtendedKeysAreIgnored) {
  TestState t;
  startAt(t, 2);
  t.console.keys({"\x01", "\x03", F1, Home, End, Up, Down, PgUp, PgDn, key::extended(0), Enter});
  const FieldResult r = EditField(t.s, field(), "abc");
  EXPECT_TRUE(t.console.scriptUsedUp());  // only the Enter ended the edit
  EXPECT_EQ(r.text, "abc");
  EXPECT_EQ(t.s.fieldCursor, 2);
  EXPECT_EQ(r.navKey, "");  // navigation keys are not named outside navigation mode
}

TEST(FieldEditor, EscThenNoGoesOnEditing) {
  TestState t;
  startAt(t, 3, "I");
  t.console.keys({"c", Esc});
  runUntilScriptEnds(t, "ab");
  EXPECT_EQ(fieldCells(t), "Confirm ABORT edit (Y/N)");
  // The question has 24 characters, but 25 cells carry its colours: the blank behind it is painted
  // as well.
  for (int col = kCol; col < kCol + 25; ++col) expectColour(t, kRow, col, 31, 0);

  TestState u;
  startAt(u, 3, "I");
  u.console.keys({"c", Ins, Esc, "n"});
  runUntilScriptEnds(u, "ab");
  // The question is blanked out and the field drawn again in the mode chosen.
  EXPECT_EQ(u.console.text(kRow), std::string(kCol - 1, ' ') + "abc\x1b");
  EXPECT_EQ(u.console.rowText(25).substr(34, 10), " OVERTYPE ");

  TestState v;
  startAt(v, 3, "I");
  // The mode chosen before Esc still holds after the refusal: Left goes back to 3 and d replaces
  // the c. Inserting would give "abdc".
  v.console.keys({"c", Ins, Esc, "n", Left, "d", Enter});
  EXPECT_EQ(EditField(v.s, field(), "ab").text, "abd");
}

TEST(FieldEditor, EscThenNoKeepsTheTextTyped) {
  TestState t;
  startAt(t, 3, "I");
  t.console.keys({"c", Esc, "N", "d", Enter});
  const FieldResult r = EditField(t.s, field(), "ab");
  EXPECT_EQ(r.text, "abcd");
  EXPECT_TRUE(r.changed);
}

TEST(FieldEditor, EscThenYesGivesBackTheInitialText) {
  TestState t;
  startAt(t, 4, "I");
  FieldDescription navigation = field();
  navigation.navigationKeys = true;
  // The text is down to "ax" when Esc comes. Answering y drops it, and the result names no key
  // even though navigation keys are on.
  t.console.keys({Backspace, Backspace, "x", Esc, "y"});
  const FieldResult r = EditField(t.s, navigation, "abc");
  EXPECT_EQ(r.text, "abc");
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(r.navKey, "");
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
    startAt(t, n.cursor);
    FieldDescription navigation = field();
    navigation.navigationKeys = true;
    // The Enter is a fallback that ends the edit when the key under test does not.
    t.console.keys({n.key, Enter});
    const FieldResult r = EditField(t.s, navigation, "abc");
    // A leftover Enter means the key itself ended the edit. The row for Enter counts as such too,
    // since its first Enter ends the edit and the second stays queued.
    const bool endedByKey = t.console.scriptUsedUp() == false;
    const bool expectEnd = !n.name.empty() || n.key == Enter;
    EXPECT_EQ(endedByKey, expectEnd) << "key at " << n.cursor << " named " << n.name;
    EXPECT_EQ(r.navKey, n.name) << "key at " << n.cursor;
    EXPECT_EQ(t.s.fieldCursor, n.cursorAfter) << "key at " << n.cursor << " named " << n.name;
    EXPECT_EQ(r.text, "abc");
  }
}

TEST(FieldEditor, NavigationKeyAcceptsTheEditedText) {
  TestState t;
  startAt(t, 1);
  FieldDescription navigation = field();
  navigation.navigationKeys = true;
  // Unlike Esc and y, a navigation key keeps what was typed, here an x inserted before the a.
  t.console.keys({"x", Down});
  const FieldResult r = EditField(t.s, navigation, "abc");
  EXPECT_EQ(r.text, "xabc");
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(r.navKey, "DN");
  EXPECT_EQ(fieldCells(t), "xabc");
}

TEST(FieldEditor, RowTwentyFiveIsRestoredAfterTheEdit) {
  TestState t;
  t.console.setColour(15, 0);
  BoxFrame(t.s);
  t.console.locate(25, 40);
  // The X lies under the mode label in columns 35 to 44, so the row comparison fails if the label
  // is not replaced by what stood there.
  t.console.write("X");
  const std::string before = t.console.rowText(25);
  startAt(t, 1);
  t.console.keys({"z", Enter});
  EditField(t.s, field(), "abc");
  EXPECT_EQ(t.console.rowText(25), before);
  for (int col = 35; col <= 44; ++col) expectColour(t, 25, col, 7, 0);
  EXPECT_EQ(t.console.row(), 25);
  // Column 45 is the one right behind the label's last cell.
  EXPECT_EQ(t.console.col(), 45);
  // The field shows the plain text with no cursor cell.
  EXPECT_EQ(t.console.rowText(kRow).substr(kCol - 1, 5), "zabc ");
  for (int col = kCol; col < kCol + 5; ++col) expectColour(t, kRow, col, 7, 0);
}

TEST(FieldEditor, StartCursorCarriesOverFromTheLastEdit) {
  TestState t;
  startAt(t, 7);
  t.console.keys({Left, Left, Left, Enter});
  EditField(t.s, field(), "abcdef");
  ASSERT_EQ(t.s.fieldCursor, 4);

  // The cursor left at 4 puts the X before the 3 and moves on to 5. The next text, "ab", ends at
  // 3, so the start is pulled back to there.
  t.console.keys({"X", Enter});
  EXPECT_EQ(EditField(t.s, field(), "0123456789").text, "012X3456789");

  t.console.keys({"Y", Enter});
  EXPECT_EQ(EditField(t.s, field(), "ab").text, "abY");  // shorter than the cursor left behind

  // 0 lies before the first place and is raised to 1.
  t.s.fieldCursor = 0;
  t.console.keys({"Z", Enter});
  EXPECT_EQ(EditField(t.s, field(), "ab").text, "Zab");
}

TEST(FieldEditor, FieldRunningPastTheRightEdgeWraps) {
  for (int row : {10, 24, 25}) {
    TestState t;
    startAt(t, 1);
    // The b makes 81 characters; the first Tab goes to 3 and the second to the end at 82, where c
    // is appended. Esc and n then make the question and the redraw cope with a field that wraps,
    // even on the last row.
    t.console.keys({"b", Tab, Tab, "c", Esc, "n", Enter});
    EXPECT_EQ(EditField(t.s, {.row = row, .col = 33}, std::string(80, 'a')).text,
              "b" + std::string(80, 'a') + "c")
        << "row " << row;
  }
  TestState t;
  startAt(t, 81);
  runUntilScriptEnds(t, std::string(80, 'a'), {.row = kRow, .col = 33});
  // Columns 33 to 80 hold 48 of the 80 letters; the other 32 start the next row, with the cursor's
  // arrow behind them.
  EXPECT_EQ(t.console.text(kRow), std::string(32, ' ') + std::string(48, 'a'));
  EXPECT_EQ(t.console.text(kRow + 1), std::string(32, 'a') + "\x1b");
}

TEST(EditField, DescribesTheFieldAndLeavesNoFlagBehind) {
  TestState t;
  t.s.editMode = "I";
  const FieldDescription digitsWithNavigation{
      .row = kRow, .col = kCol, .maxLen = 3, .digitsOnly = true, .navigationKeys = true};
  // The x is refused as a letter and the 0 as a fourth digit, so "789" is left when Down ends the
  // edit.
  t.console.keys({"7", "x", "8", "9", "0", Down});
  const FieldResult r = EditField(t.s, digitsWithNavigation, "");
  EXPECT_EQ(r.text, "789");
  EXPECT_EQ(r.navKey, "DN");
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(fieldCells(t), "789");

  // The next field takes letters, and Home does not end it.
  t.s.fieldCursor = 1;
  // Had the digit rule stuck, both letters would be refused; had Home moved the cursor, the result
  // would be "ba".
  t.console.keys({"a", Home, "b", Enter});
  const FieldResult next = EditField(t.s, {.row = kRow + 1, .col = kCol, .maxLen = 10}, "");
  EXPECT_EQ(next.text, "ab");
  EXPECT_EQ(next.navKey, "");
}

}  // namespace
}  // namespace qx
