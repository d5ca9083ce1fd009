/*
 * Checks a directory listing in three stages: splitting the typed mask into pattern and switches,
 * laying out the entries as lines, and the exchange with the user on the screen. The first two are
 * tested as plain functions of their arguments. For the third, the keys are queued before the
 * call, because the listing reads them to accept the mask and then to leave its final wait; when
 * they run out, ScriptExhausted is thrown. The mask stays in the program state and is offered
 * again by the next listing.
 */
#include "files/directory_listing.h"

#include <gtest/gtest.h>

#include "state/initial_state.h"
#include "support/test_state.h"

namespace qx::test {
namespace {

using Lines = std::vector<std::string>;

// The defaults serve tests where size and date don't matter; a time of 0 is shown as 01-01-70
// 12:00a.
DirectoryEntry file(const std::string& name, uint64_t size = 0, int64_t modified = 0) {
  return DirectoryEntry{name, false, size, modified};
}

DirectoryEntry directory(const std::string& name, int64_t modified = 0) {
  return DirectoryEntry{name, true, 0, modified};
}

// Switches may stand before or after the pattern, joined to it or apart, in either case. /P is
// dropped without effect, /WIDE does not count as /W, and spaces inside the pattern stay.
TEST(DirectoryMask, SplitsThePatternFromTheSwitches) {
  struct Case {
    std::string mask;
    std::string pattern;
    bool wide;
  } cases[] = {
      {"*.PUZ /W", "*.PUZ", true},
      {"*.PUZ", "*.PUZ", false},
      {"", "", false},
      {"/W", "", true},
      {"*.PUZ/W", "*.PUZ", true},
      {"  WORDS\\*.PUZ   /P /w  ", "WORDS\\*.PUZ", true},
      {"/P/W *.TXT", "*.TXT", true},
      {"*.PUZ /P /WIDE", "*.PUZ", false},
      {"*.PUZ & TOUCH X", "*.PUZ & TOUCH X", false},
      {"$(TOUCH X) /W", "$(TOUCH X)", true},
      {"*.PUZ; RM -RF \\ /W", "*.PUZ; RM -RF \\", true},
  };
  for (const Case& c : cases) {
    DirectoryMask m = splitDirectoryMask(c.mask);
    EXPECT_EQ(m.pattern, c.pattern) << c.mask;
    EXPECT_EQ(m.wide, c.wide) << c.mask;
  }
}

TEST(DirectoryListingLayout, WideListingHasFiveColumnsOfSixteenAndBracketsDirectories) {
  // The name of 20 letters is too long for one column of 16 and takes two, so Z.PUZ starts at
  // position 33. Five columns fill a line, which puts the sixth entry on the next, and the
  // directory is included in the count of 7.
  const std::vector<DirectoryEntry> entries{file("CATS.PUZ"),   file("DOGS.PUZ"),
                                            directory("WORDS"), file("README.TXT"),
                                            file("NOTES"),      file("A_VERY_LONG_NAME.PUZ"),
                                            file("Z.PUZ")};
  EXPECT_EQ(directoryListingLines("*.*", entries, true),
            (Lines{"", " Directory of .", "",
                   "CATS.PUZ        DOGS.PUZ        [WORDS]         README.TXT      NOTES",
                   "A_VERY_LONG_NAME.PUZ            Z.PUZ", "        7 File(s)"}));
}

TEST(DirectoryListingLayout, LongListingShowsNameExtensionSizeDateAndTime) {
  // Times are seconds since 1970, shown in UTC: 671043900 is 61500 seconds into its day, which is
  // 17:05 or 5:05p. A name that doesn't fit the columns for name and extension is shown whole, and
  // midnight and noon are both written as 12.
  const std::vector<DirectoryEntry> entries{file("CATS.PUZ", 1234, 671043900), directory("WORDS", 1797985800),
                                            file("notes.text.bak", 100, 946728000), file("README", 47845, 0)};
  EXPECT_EQ(directoryListingLines("WORDS\\*", entries, false),
            (Lines{"", " Directory of WORDS", "", "CATS     PUZ      1234 04-07-91   5:05p",
                   "WORDS        <DIR>     12-23-26  12:30a", "notes.text.bak        100 01-01-00  12:00p",
                   "README           47845 01-01-70  12:00a", "        4 File(s)"}));
}

TEST(DirectoryListingLayout, NoMatchGivesAnEmptyListingWithItsCount) {
  // A pattern directly below the root names the root itself, while one without a directory part is
  // shown as ".".
  EXPECT_EQ(directoryListingLines("\\*.PUZ", {}, true),
            (Lines{"", " Directory of \\", "", "        0 File(s)"}));
  EXPECT_EQ(directoryListingLines("*.PUZ & TOUCH X", {}, false),
            (Lines{"", " Directory of .", "", "        0 File(s)"}));
}

// Remembers the patterns the listing asks for.
class PatternFiles : public MemoryFiles {
 public:
  std::vector<std::string> patterns;
  std::vector<DirectoryEntry> list(const std::string& pattern) override {
    // Noted before the call is passed on, so a pattern is remembered even if the listing then
    // fails.
    patterns.push_back(pattern);
    return MemoryFiles::list(pattern);
  }
};

TEST(DirectoryListing, ListsBelowTheHeaderAndWaitsForAKey) {
  TestState t;
  t.files.entries = {file("CATS.PUZ"), file("DOGS.PUZ"), directory("OLD")};
  // Enter accepts the mask as offered, and x answers the wait at the end.
  t.console.keys({key::Enter, "x"});
  DirectoryListing(t.s);

  EXPECT_EQ(t.console.text(5), "");
  EXPECT_EQ(t.console.text(6), " Directory of .");
  EXPECT_EQ(t.console.text(7), "");
  EXPECT_EQ(t.console.text(8), "CATS.PUZ        DOGS.PUZ        [OLD]");
  EXPECT_EQ(t.console.text(9), "        3 File(s)");
  EXPECT_EQ(t.console.text(10), "Press any key to continue");
  EXPECT_EQ(t.console.cellAt(10, 1).fg, 15);
  EXPECT_EQ(t.s.directoryMask, "*.PUZ /W");
  // Shows that the listing waited for exactly one key after the mask.
  EXPECT_TRUE(t.console.scriptUsedUp());
}

TEST(DirectoryListing, AsksForTheMaskOnRow5AndKeepsItForTheNextListing) {
  PatternFiles files;
  TestState t;
  // TestState's own program state does not use these files, so a second one is built that shares
  // its other devices and needs its own initialising.
  ProgramState s{t.console, files, t.printer, t.clock, t.random};
  InitialiseState(s);
  // The offered mask "*.PUZ /W" has eight characters, so eight deletes empty the field.
  t.console.keys(std::vector<std::string>(8, key::extended(key::DelScan)));
  t.console.type("words\\*.txt");
  t.console.keys({key::Enter});
  EXPECT_THROW(DirectoryListing(s), ScriptExhausted);  // at the key wait after the listing
  EXPECT_EQ(s.directoryMask, "WORDS\\*.TXT");
  EXPECT_EQ(files.patterns, std::vector<std::string>{"WORDS\\*.TXT"});
  EXPECT_EQ(t.console.text(6), " Directory of WORDS");

  // Just Enter: the mask typed before must be offered again. The wait after the listing finds no
  // key, and its exception is caught because only the mask and the pattern matter here.
  t.console.keys({key::Enter});
  try {
    DirectoryListing(s);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(s.directoryMask, "WORDS\\*.TXT");
  EXPECT_EQ(files.patterns.back(), "WORDS\\*.TXT");
}

TEST(DirectoryListing, AnInjectionMaskIsOnlyAPattern) {
  for (const std::string& mask : {std::string("*.PUZ & TOUCH X"), std::string("$(TOUCH X)")}) {
    PatternFiles files;
    TestState t;
    ProgramState s{t.console, files, t.printer, t.clock, t.random};
    InitialiseState(s);
    // Starting from an empty mask, the typed text is the whole field and needs no deletes.
    s.directoryMask = "";
    t.console.type(mask);
    t.console.keys({key::Enter, "x"});
    DirectoryListing(s);
    // The text arrives as one pattern, with its special characters unchanged, and the check below
    // shows that no file came of it.
    EXPECT_EQ(files.patterns, std::vector<std::string>{mask});
    EXPECT_TRUE(files.content.empty());
    EXPECT_EQ(t.console.text(8), "        0 File(s)");
  }
}

TEST(DirectoryListing, ALongListingScrollsLikeRunningText) {
  TestState t;
  t.s.directoryMask = "*.PUZ";
  // With 30 entries the output is 35 lines from row 5 on, more than the screen holds. It must
  // scroll until the prompt stands on row 23 with an empty row below.
  for (int i = 1; i <= 30; ++i) t.files.entries.push_back(file("P" + std::to_string(i) + ".PUZ", i, 0));
  t.console.keys({key::Enter, "x"});
  DirectoryListing(t.s);
  EXPECT_EQ(t.console.text(24), "");
  EXPECT_EQ(t.console.text(23), "Press any key to continue");
  EXPECT_EQ(t.console.text(22), "       30 File(s)");
  EXPECT_EQ(t.console.text(21).substr(0, 12), "P30      PUZ");
}

TEST(DirectoryListing, AListingErrorGoesToTheErrorHandler) {
  TestState t;
  t.files.failNext = {err::BadFileName};
  t.files.entries = {file("CATS.PUZ")};
  // The first listing fails, r tries again and succeeds, and x then answers the final wait.
  t.console.keys({key::Enter, "r", "x"});
  DirectoryListing(t.s);
  EXPECT_EQ(t.console.text(8), "CATS.PUZ");  // below the header, as without the error

  t.files.failNext = {err::PathNotFound};
  // Here a gives up, which leaves the listing by an exception, so no key for the final wait is
  // queued.
  t.console.keys({key::Enter, "a"});
  EXPECT_THROW(DirectoryListing(t.s), AbortToMenu);
}

}  // namespace
}  // namespace qx::test
