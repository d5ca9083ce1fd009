#include "files/directory_listing.h"

#include <gtest/gtest.h>

namespace qx::test {
namespace {

using Lines = std::vector<std::string>;

DirectoryEntry file(const std::string& name, uint64_t size = 0, int64_t modified = 0) {
  return DirectoryEntry{name, false, size, modified};
}

DirectoryEntry directory(const std::string& name, int64_t modified = 0) {
  return DirectoryEntry{name, true, 0, modified};
}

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
  const std::vector<DirectoryEntry> entries{file("CATS.PUZ", 1234, 671043900), directory("WORDS", 1797985800),
                                            file("notes.text.bak", 100, 946728000), file("README", 47845, 0)};
  EXPECT_EQ(directoryListingLines("WORDS\\*", entries, false),
            (Lines{"", " Directory of WORDS", "", "CATS     PUZ      1234 04-07-91   5:05p",
                   "WORDS        <DIR>     12-23-26  12:30a", "notes.text.bak        100 01-01-00  12:00p",
                   "README           47845 01-01-70  12:00a", "        4 File(s)"}));
}

TEST(DirectoryListingLayout, NoMatchGivesAnEmptyListingWithItsCount) {
  EXPECT_EQ(directoryListingLines("\\*.PUZ", {}, true),
            (Lines{"", " Directory of \\", "", "        0 File(s)"}));
  EXPECT_EQ(directoryListingLines("*.PUZ & TOUCH X", {}, false),
            (Lines{"", " Directory of .", "", "        0 File(s)"}));
}

}  // namespace
}  // namespace qx::test
