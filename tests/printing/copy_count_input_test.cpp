/*
 * Checks how a typed copy count becomes a number and how the copies prompt of PrintPuzzle treats
 * bad entries and corrections. The parser is tested on its own, then the prompt through a scripted
 * console. When the script runs out, the console throws ScriptExhausted, which stops PrintPuzzle
 * at the prompt with the screen as the user would see it.
 */
#include "printing/copy_count_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/print_puzzle.h"
#include "support/test_state.h"

namespace qx {
namespace {

using test::ScriptExhausted;
using test::TestState;

TEST(ParseWholeNumber, Entries) {
  struct Case {
    std::string typed;
    NumberEntry::Outcome outcome;
    int value;
  };
  // The 16-bit range applies after rounding: -32768.5 goes to the even -32768 and fits, while
  // 32767.5 goes to 32768 and overflows. A blank entry counts as 0, and a refused one leaves the
  // value at 0.
  const std::vector<Case> cases = {
      {"", NumberEntry::Accepted, 0},
      {"   ", NumberEntry::Accepted, 0},
      {"3", NumberEntry::Accepted, 3},
      {" 12 ", NumberEntry::Accepted, 12},
      {"+7", NumberEntry::Accepted, 7},
      {"-2", NumberEntry::Accepted, -2},
      {"007", NumberEntry::Accepted, 7},
      {"32767", NumberEntry::Accepted, 32767},
      {"-32768", NumberEntry::Accepted, -32768},
      // fractions go to the nearest whole number, halves to the even one
      {"2.5", NumberEntry::Accepted, 2},
      {"3.5", NumberEntry::Accepted, 4},
      {"2.51", NumberEntry::Accepted, 3},
      {"2.49", NumberEntry::Accepted, 2},
      {"-3.5", NumberEntry::Accepted, -4},
      {".6", NumberEntry::Accepted, 1},
      {"4.", NumberEntry::Accepted, 4},
      {"0.5000", NumberEntry::Accepted, 0},
      {"-32768.5", NumberEntry::Accepted, -32768},
      {"32768", NumberEntry::Overflow, 0},
      {"-32769", NumberEntry::Overflow, 0},
      {"32767.5", NumberEntry::Overflow, 0},
      {"99999999999999999999", NumberEntry::Overflow, 0},
      {"x", NumberEntry::NotANumber, 0},
      {"1x", NumberEntry::NotANumber, 0},
      {"1 2", NumberEntry::NotANumber, 0},
      {"-", NumberEntry::NotANumber, 0},
      {".", NumberEntry::NotANumber, 0},
      {"1e2", NumberEntry::NotANumber, 0},
      {"--1", NumberEntry::NotANumber, 0},
      {"1.2.3", NumberEntry::NotANumber, 0},
  };
  for (const Case& c : cases) {
    NumberEntry e = parseWholeNumber(c.typed);
    EXPECT_EQ(e.outcome, c.outcome) << '"' << c.typed << '"';
    EXPECT_EQ(e.value, c.value) << '"' << c.typed << '"';
  }
}

TEST(PrintPuzzle, HowManyCopiesScreen) {
  TestState t;
  t.console.type("x\r99999\r1");
  // The first Backspace removes the 1; the second, on an empty entry, and the Left key change
  // nothing. Of "ab" the next Backspace leaves "a", with no Enter to end it.
  t.console.keys({key::Backspace, key::Backspace, key::extended(key::LeftScan)});
  t.console.type("ab");
  t.console.keys({key::Backspace});
  EXPECT_THROW(PrintPuzzle(t.s), ScriptExhausted);
  const std::vector<std::string> rows = {"How many copies", "? x", "Redo from start", "? 99999", "Overflow",
                                         "Redo from start", "? a"};
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(t.console.text(6 + static_cast<int>(i)), rows[i]) << i;
  EXPECT_EQ(t.console.row(), 12);
  // "? a" fills columns 1 to 3, so the cursor waits in column 4.
  EXPECT_EQ(t.console.col(), 4);
  // No device may be opened before a count has been accepted.
  EXPECT_TRUE(t.printer.devices.empty());
}

TEST(PrintPuzzle, TypedCountAfterCorrections) {
  TestState t;
  t.s.PrinterDefinition.printerDevice = "LPT1:";
  // Backspace turns 12 into 1, so one copy shows that the corrected entry was used.
  t.console.type("12");
  t.console.keys({key::Backspace});
  t.console.type("\r");
  PrintPuzzle(t.s);
  EXPECT_EQ(t.printer.copies.size(), 1u);
}

}  // namespace
}  // namespace qx
