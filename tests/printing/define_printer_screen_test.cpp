/*
 * Drives the printer definition screen with scripted keys and checks what it shows, stores and
 * saves. The main view takes C, E or S; E opens edit mode, where 1 and 2 open text fields, 3 to 6
 * open control code fields, and 7 goes back to the main view. Edits land in the PrinterDefinition
 * of the shared state, S writes that to a file, and C joins two code fields and ends the screen.
 * The code entry and the code display are also tested on their own.
 */
#include "printing/define_printer_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/print_puzzle.h"
#include "printing/printer_definition_file.h"
#include "support/key_names.h"
#include "support/test_state.h"

namespace qx {
namespace {

using test::ScriptExhausted;
using test::TestState;
namespace keys = test::keys;

struct DefinePrinterView : ::testing::Test {
  TestState t;
  DefinePrinterView() { t.s.PrinterDefinition = DefaultPrinterDefinition(); }
  // Runs the screen on the keys until it waits for one more.
  void runUntilWaiting(const std::vector<std::string>& keys) {
    // The exception comes when the screen asks for a key beyond the script, so it shows that the
    // given keys were all taken and the screen has not ended.
    t.console.keys(keys);
    EXPECT_THROW(DefinePrinterScreen(t.s), ScriptExhausted);
  }
  // Here the screen must return by itself, and on the last key: ending sooner would leave keys in
  // the script, ending later would throw.
  void run(const std::vector<std::string>& keys) {
    t.console.keys(keys);
    DefinePrinterScreen(t.s);
    EXPECT_TRUE(t.console.scriptUsedUp());
  }
};

TEST_F(DefinePrinterView, MainViewWithTheDefaults) {
  runUntilWaiting({});
  const std::vector<std::string> rows = {
      "",
      std::string(33, ' ') + "Define Printer",
      "",
      "    Printer control codes:",
      "         Printer Name           :  Okidata microline",
      "         Printer Device         :  LPT1:",
      "         10 Characters per Inch :  30",
      "         12 Characters per Inch :  28",
      "         Double Width Characters:  31",
      "         Double Wide Off        :  Null",
      "",
      "This program works with the ACSI printer control codes expressed in base 10",
      "It assumes that the printer is set to the standard line spacing of 6 LPI",
      "The preferred output is double wide 12 CPI or 6 characters per inch",
      "This is the same as the line space & yields equal horiz. & vertical spacing",
      "",
      "    Press C to continue, E to edit, or S to save",
      "",
  };
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(t.console.text(1 + static_cast<int>(i)), rows[i]) << i + 1;
  // A code is written as a number with a blank in its sign place, so the value starts at column 35
  // and its first digit stands at 36. "Null" is lined up the same way.
  EXPECT_EQ(t.console.charAt(7, 36), '3');
  EXPECT_EQ(t.console.charAt(10, 35), ' ');
  EXPECT_EQ(t.console.charAt(10, 36), 'N');
  const std::string press = t.console.text(17);
  for (size_t col = 5; col <= press.size(); ++col) {
    // Columns count from 1, so C, E and S stand at 11, 26 and 40; the string below counts from 0,
    // hence the - 1.
    bool keyLetter = col == 11 || col == 26 || col == 40;
    EXPECT_EQ(t.console.cellAt(17, static_cast<int>(col)).fg, keyLetter ? 15 : 7) << "column " << col;
  }
  EXPECT_EQ(press[11 - 1], 'C');
  EXPECT_EQ(press[26 - 1], 'E');
  EXPECT_EQ(press[40 - 1], 'S');
}

TEST_F(DefinePrinterView, KeysInEitherCase) {
  // The screen ends at once (one key more would exhaust the script) and
  // leaves the screen cleared.
  run({"c"});
  EXPECT_EQ(t.console.text(17), "");
  // Continuing without S writes no file.
  EXPECT_TRUE(t.files.content.empty());

  // The c of the first run left the definition as it was, because the default Double Wide Off is
  // empty and joining it adds nothing. The size is therefore that of the saved defaults.
  run({"x", key::extended(key::F1Scan), key::Enter, "s", "S", "C"});  // other keys redraw, S saves
  EXPECT_EQ(t.files.content["Qx_Grid.Prt"].size(), 37u);

  TestState other;
  other.s.PrinterDefinition = DefaultPrinterDefinition();
  other.console.keys({"e"});
  EXPECT_THROW(DefinePrinterScreen(other.s), ScriptExhausted);
  EXPECT_EQ(other.console.text(11), "       7 Finished editing");
}

TEST_F(DefinePrinterView, EditModeShowsTheDigitsAndIgnoresOtherKeys) {
  // 0 and 8 lie just outside the digits 1 to 7 that edit mode accepts.
  runUntilWaiting({"E", "0", "8", "a", key::Esc, key::extended(key::UpScan)});
  // Field n stands on row n + 4, so 1 to 6 take rows 5 to 10; row 11 holds the 7 and is checked
  // below.
  for (int digit = 1; digit <= 6; ++digit) {
    EXPECT_EQ(t.console.charAt(digit + 4, 8), '0' + digit);
    EXPECT_EQ(t.console.cellAt(digit + 4, 8).fg, 15);
  }
  EXPECT_EQ(t.console.text(5), "       1 Printer Name           :  Okidata microline");
  EXPECT_EQ(t.console.text(11), "       7 Finished editing");
  EXPECT_EQ(t.console.cellAt(11, 10).fg, 15);
  EXPECT_EQ(t.console.text(12), "    Select a field to edit by pressing the number preceeding that field");
  EXPECT_EQ(t.console.cellAt(12, 5).fg, 7);
  // No field was opened: no value blanked, no code entry help.
  for (int row = 13; row <= 22; ++row) EXPECT_EQ(t.console.text(row), "") << row;
}

TEST_F(DefinePrinterView, SevenLeavesEditModeAndRedrawsTheView) {
  runUntilWaiting({"e", "7"});
  // The main view again, waiting for C, E or S.
  EXPECT_EQ(t.console.text(11), "");
  // Row 12 held the field prompt in edit mode, so this text shows that the whole view was drawn
  // again.
  EXPECT_EQ(t.console.text(12),
            "This program works with the ACSI printer control codes expressed in base 10");
  EXPECT_EQ(t.console.text(17), "    Press C to continue, E to edit, or S to save");
}

TEST_F(DefinePrinterView, DigitsThreeToSixEnterTheirCodeFields) {
  // In each code field the first Ctrl+B is taken as code 2, and the second removes it and ends the
  // entry. The typed codes replace the old ones, so field 4 goes from 28 to "B" alone.
  run({"e", "3", "A", keys::CtrlB, keys::CtrlB, "4", "B", keys::CtrlB, keys::CtrlB, "5", "C", keys::CtrlB,
       keys::CtrlB, "6", "D", keys::CtrlB, keys::CtrlB, "7", "c"});
  EXPECT_EQ(t.s.PrinterDefinition.twelveCpiCodes, "B");
  EXPECT_EQ(t.s.PrinterDefinition.doubleWideOnCodes, "C");
  EXPECT_EQ(t.s.PrinterDefinition.doubleWideOffCodes, "D");
  // C puts the codes of field 6, "D", in front of those of field 3, "A".
  EXPECT_EQ(t.s.PrinterDefinition.tenCpiCodes, "DA");  // joined on C
}

TEST_F(DefinePrinterView, ValuesShowEachChangeAtOnceInEditMode) {
  // The bytes 0x14 and 0x1b are shown as 20 and 27. The two Ctrl+B close the field, after which
  // the prompt is back on row 12 and the entry help is gone from row 13.
  runUntilWaiting({"e", "6", "\x14", "\x1b", keys::CtrlB, keys::CtrlB});
  EXPECT_EQ(t.console.text(10), "       6 Double Wide Off        :  20  27");
  EXPECT_EQ(t.console.text(12), "    Select a field to edit by pressing the number preceeding that field");
  EXPECT_EQ(t.console.text(13), "");
}

TEST_F(DefinePrinterView, TextFieldsGoThroughTheFieldEditor) {
  std::vector<std::string> keys = {"e", "2"};
  // Five deletions empty "LPT1:". The device is typed in small letters and stored in capitals,
  // while the name further down keeps its small letters.
  keys.insert(keys.end(), 5, keys::Del);
  for (char ch : std::string("lpt2:")) keys.push_back(std::string(1, ch));
  keys.insert(keys.end(), {key::Enter, "1"});
  // The cursor starts where the last edit ended, behind "LPT2:".
  keys.insert(keys.end(), 5, key::extended(key::LeftScan));
  // "Okidata microline" has 17 characters, so this empties the name once the cursor is back at its
  // start.
  keys.insert(keys.end(), 17, keys::Del);
  for (char ch : std::string("my oki")) keys.push_back(std::string(1, ch));
  keys.insert(keys.end(), {key::Enter, "7", "c"});
  // The cursor position lives in the shared state and carries over from one field to the next.
  // From 1, typing five characters takes it to 6, which is why five Left keys are needed before
  // the name can be deleted.
  t.s.fieldCursor = 1;
  run(keys);
  EXPECT_EQ(t.s.PrinterDefinition.printerDevice, "LPT2:");
  EXPECT_EQ(t.s.PrinterDefinition.printerName, "my oki");
}

TEST(DefinePrinterScreen, TextFieldsStandBehindTheirLabelsAndHoldTheirLengths) {
  const struct {
    const char* digit;
    int row;
    std::string label;
    size_t most;
    char stored;  // what a typed a becomes
  } cases[] = {
      {"1", 5, "       1 Printer Name           :  ", 45, 'a'},
      {"2", 6, "       2 Printer Device         :  ", 40, 'A'},
  };
  for (const auto& c : cases) {
    TestState editing;
    editing.console.keys({"e", c.digit});
    editing.console.type("aa");
    EXPECT_THROW(DefinePrinterScreen(editing.s), ScriptExhausted);
    // While the field is open, character 27 stands directly behind the typed text.
    EXPECT_EQ(editing.console.text(c.row), c.label + std::string(2, c.stored) + "\x1b") << c.digit;

    TestState t;
    t.console.keys({"e", c.digit});
    // Fifty characters exceed both limits: the name keeps 45 and the device 40, and the surplus is
    // dropped without ending the field.
    t.console.type(std::string(50, 'a'));
    t.console.keys({key::Enter, "7", "c"});
    DefinePrinterScreen(t.s);
    const PrinterDefinitionRecord& d = t.s.PrinterDefinition;
    EXPECT_EQ(c.row == 5 ? d.printerName : d.printerDevice, std::string(c.most, c.stored)) << c.digit;
  }
}

TEST_F(DefinePrinterView, ContinueJoinsDoubleWideOffInFrontOfTenCpi) {
  run({"C"});
  EXPECT_EQ(t.s.PrinterDefinition.tenCpiCodes, "\x1e");
  EXPECT_EQ(t.console.text(1), "");

  TestState p;
  p.s.PrinterDefinition = DefaultPrinterDefinition();
  p.s.PrinterDefinition.printerDevice = "OUT.TXT";
  // Field 6 gets code 20 and c ends the screen. The remaining "1" and Enter stay in the script for
  // the copies prompt of PrintPuzzle below.
  p.console.keys({"e", "6", "\x14", keys::CtrlB, keys::CtrlB, "7", "c", "1", key::Enter});
  DefinePrinterScreen(p.s);
  EXPECT_EQ(p.s.PrinterDefinition.tenCpiCodes, "\x14\x1e");
  PrintPuzzle(p.s);
  ASSERT_EQ(p.printer.copies.size(), 1u);
  // The joined codes 20 and 30 must come right before the heading. The literal is split because F
  // is a hex digit and would otherwise be read as part of the \x1e escape.
  EXPECT_NE(p.printer.copies[0].find(" \r\n\x14\x1e"
                                     "FIND:\r\n"),
            std::string::npos);
}

TEST(ControlCodeEntry, Entries) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::string codes;
    std::string shown;  // row 7 after the entry
  };
  const std::string code8 = "\b";
  // Backspace is a code only while the list is empty; later it removes the last code, including
  // the 2 of a first Ctrl+B. In the fifth case the list goes 65, then 65 2, then 65 again, so two
  // more Ctrl+B are needed to end. The code 0 is built by count, since a plain literal would end
  // at it; ";" is 59.
  const std::vector<Case> cases = {
      {"two Ctrl+B alone", {keys::CtrlB, keys::CtrlB}, "", " Null"},
      {"27 then two Ctrl+B", {key::Esc, keys::CtrlB, keys::CtrlB}, "\x1b", " 27"},
      {"Backspace first is code 8", {key::Backspace, keys::CtrlB, keys::CtrlB}, code8, " 8"},
      {"Backspace removes the last code", {"A", "B", key::Backspace, keys::CtrlB, keys::CtrlB}, "A", " 65"},
      {"Backspace removes a first Ctrl+B",
       {"A", keys::CtrlB, key::Backspace, "B", keys::CtrlB, keys::CtrlB},
       "AB",
       " 65  66"},
      {"Enter adds 13", {key::Enter, keys::CtrlB, keys::CtrlB}, "\r", " 13"},
      {"an extended key adds 0 and its scan code",
       {key::extended(key::F1Scan), keys::CtrlB, keys::CtrlB},
       std::string(1, '\0') + ";",
       " 0  59"},
      {"a code 2 then Ctrl+B ends at once", {"A", keys::CtrlB, keys::CtrlB}, "A", " 65"},
      {"codes above 127", {"\xff", "\x80", keys::CtrlB, keys::CtrlB}, "\xff\x80", " 255  128"},
  };
  for (const Case& c : cases) {
    TestState t;
    // Old text in the value column shows that the entry blanks the field before it writes the new
    // codes.
    t.console.locate(7, 35);
    t.console.write("old codes here");
    t.console.keys(c.keys);
    EXPECT_EQ(ControlCodeEntry(t.s, 7), c.codes) << c.what;
    EXPECT_TRUE(t.console.scriptUsedUp()) << c.what;
    EXPECT_EQ(t.console.text(7), std::string(34, ' ') + c.shown) << c.what;
  }
}

TEST(ControlCodeEntry, HelpTextAndTheCodesSoFar) {
  TestState t;
  // With a single Ctrl+B the entry is still open, so the 2 is on view and the help has not been
  // cleared.
  t.console.keys({key::Esc, keys::CtrlB});
  EXPECT_THROW(ControlCodeEntry(t.s, 9), ScriptExhausted);
  EXPECT_EQ(t.console.text(9), std::string(34, ' ') + " 27  2");
  const std::vector<std::pair<int, std::string>> help = {
      {12, "To enter a code:"},
      {13, "    1 - Press and HOLD the <Alt> key"},
      {14, "    2 - Enter the digits of the first number on the numeric key pad"},
      {15, "    3 - Release the <Alt> key"},
      {16, "Repeat steps 1 through 3 for each of the numbers in the code"},
      {17, ""},
      {18, "After entering all the numbers of the code:"},
      {19, "    1 - Press and HOLD the <Ctrl> key"},
      {20, "    2 - Press the <B> key two times  (The first will appear as 2, ignore it)"},
      {21, "    3 - Release the <Ctrl> key"},
  };
  for (const auto& [row, text] : help) EXPECT_EQ(t.console.text(row), text) << row;
}

TEST(ShowCodes, NullOrIntegersThenALineEnd) {
  TestState t;
  t.console.locate(3, 35);
  ShowCodes(t.s, "");
  t.console.locate(4, 35);
  // 0x40 is the printable "@", yet it is shown as the number 64 like a control code.
  ShowCodes(t.s, "\x1b\x40");
  EXPECT_EQ(t.console.text(3), std::string(34, ' ') + " Null");
  // The untrimmed row is read here so that the blank behind 64 counts too: each number takes a
  // blank on both sides, which leaves two between neighbours.
  EXPECT_EQ(t.console.rowText(4).substr(34, 9), " 27  64  ");
  EXPECT_EQ(t.console.row(), 5);
  EXPECT_EQ(t.console.col(), 1);
}

}  // namespace
}  // namespace qx
