/*
 * Checks the start of the program: the tag, the notice that asks for R, U and N, and RunProgram,
 * which goes on to the main menu or returns. Keys come from a script, and a wait beyond its end
 * throws ScriptExhausted, which leaves the screen as drawn for inspection.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/rounding.h"
#include "state/initial_state.h"
#include "support/test_state.h"

namespace qx {
namespace {

using test::ScriptExhausted;
using test::TestState;

bool screenBlank(TestState& t) {
  for (int row = 1; row <= 25; ++row)
    if (!t.console.text(row).empty()) return false;
  return true;
}

TEST(UnscrambleTag, GivesTheThirteenCharacterTag) {
  TestState t;
  EXPECT_EQ(t.s.authorTag, "Qx_Grid Maker");
}

TEST(UnscrambleTag, ReadsTheKeyBackwardsAndStartsOverAtItsEnd) {
  // Ten bytes are one more than the key's nine characters, so the last shows the start over. Zero
  // bytes come out as the key itself.
  std::string text(10, '\0');
  UnscrambleTag(text);
  EXPECT_EQ(text, "SDIRGDROWS");  // the key backwards, then its last character again
  UnscrambleTag(text);
  EXPECT_EQ(text, std::string(10, '\0'));
}

TEST(StartupNotice, AcceptsOnlyTheLettersOfRun) {
  struct Case {
    std::vector<std::string> keys;
    bool accepted;
    int keysRead;
  };
  const Case cases[] = {
      {{"R", "U", "N"}, true, 3},
      {{"r", "u", "n"}, true, 3},
      {{"R", "U", "X"}, false, 3},
      {{"R", "R"}, false, 2},
      {{"U"}, false, 1},
      {{key::Esc}, false, 1},
      {{"R", key::Enter}, false, 2},
      {{"R", "U", key::extended(key::F1Scan)}, false, 3},
      {{key::extended(key::InsScan)}, false, 1},  // its scan code is the letter R
  };
  for (const Case& c : cases) {
    TestState t;
    t.console.keys(c.keys);
    // This spare key makes a notice that reads too far show up as one more wait served, rather
    // than as an exception.
    t.console.keys({"N"});  // never read
    EXPECT_EQ(StartupNotice(t.s), c.accepted) << c.keys.size() << " keys";
    EXPECT_EQ(t.console.waitsServed(), c.keysRead) << c.keys.size() << " keys";
    if (!c.accepted) {
      EXPECT_TRUE(screenBlank(t)) << c.keys.size() << " keys";
    }
  }
}

TEST(StartupNotice, ShowsTheHeaderAndTheTypedLetters) {
  TestState t;
  t.clock.date = "04-07-1991";
  EXPECT_THROW(StartupNotice(t.s), ScriptExhausted);
  EXPECT_EQ(t.console.rowText(2), "\xBA" + std::string(32, ' ') + "Qx_Grid.Exe (4/7/91)" +
                                      std::string(15, ' ') + "04-07-1991 \xBA");
  const std::string accept1 = "Type RUN to accept full responsibility for anything and everything that";
  // centreColumn counts columns from 1 and substr from 0, hence the - 1.
  EXPECT_EQ(t.console.rowText(16).substr(centreColumn(71) - 1, 71), accept1);
  EXPECT_EQ(t.console.cellAt(16, centreColumn(71)).fg, 15);
  EXPECT_EQ(t.console.rowText(17).substr(centreColumn(70) - 1, 70),
            "that this program will do. Any other key combination ends the program.");
  EXPECT_EQ(t.console.rowText(19).substr(38, 3), "___");
  // Colour 31 marks the place waiting for a letter and 7 the others; after one letter the mark
  // moves from column 39 to 40.
  EXPECT_EQ(t.console.cellAt(19, 39).fg, 31);
  EXPECT_EQ(t.console.cellAt(19, 40).fg, 7);

  TestState u;
  u.console.type("r");
  EXPECT_THROW(StartupNotice(u.s), ScriptExhausted);
  // The small r is shown as a capital.
  EXPECT_EQ(u.console.rowText(19).substr(38, 3), "R__");
  EXPECT_EQ(u.console.cellAt(19, 39).fg, 7);
  EXPECT_EQ(u.console.cellAt(19, 40).fg, 31);
  EXPECT_EQ(u.console.cellAt(19, 41).fg, 7);
}

TEST(RunProgram, AcceptedNoticeLeadsToTheMainMenu) {
  TestState t(false);
  t.console.type("run");
  EXPECT_THROW(RunProgram(t.s), ScriptExhausted);
  EXPECT_TRUE(t.s.guard.active());
  EXPECT_EQ(t.console.rowText(8).substr(33, 31), "A - Area Desired Filled  ( 80%)");
  EXPECT_EQ(t.console.rowText(10).substr(33, 27), "E - Enter/Edit Words  ( 0 )");
  EXPECT_EQ(t.files.closeAllCalls, 1);
}

TEST(RunProgram, RefusedNoticeEndsTheProgram) {
  TestState t(false);
  t.console.type("RUX");
  // Returning without ScriptExhausted proves that no further key is asked for after the wrong
  // third letter.
  RunProgram(t.s);
  EXPECT_TRUE(screenBlank(t));
  EXPECT_FALSE(t.s.guard.active());
  EXPECT_EQ(t.files.closeAllCalls, 0);
}

}  // namespace
}  // namespace qx
