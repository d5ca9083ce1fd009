// The texts the sheets share: which ways words run, lowercase words.
#include "export/sheet_text.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace qx {
namespace {

// Each letter of a code page 437 text as the sheet shows it.
std::string shownLetters(const std::string& cp437, bool lowercase) {
  // One byte goes in for each letter, but UTF-8 comes out, so the result can be longer: 0x90
  // becomes the two bytes C3 89 for É.
  std::string shown;
  for (const char32_t c : cp437ToCodePoints(cp437)) shown += shownLetter(c, lowercase);
  return shown;
}

TEST(DirectionsSentence, NamesTheWaysWordsRunAsAReaderWould) {
  struct Case {
    // The cases fix the numbering: 1 is across, 2 down, 3 down to the right, 4 up to the left, 5
    // backwards across, 6 up, 7 down to the left and 8 up to the right.
    std::vector<int> directions;  // as the placers number them
    std::string sentence;
  };
  // The order of the numbers must not matter, hence the reversed lists. The diagonals are named by
  // how they pair: 3 and 7 share "down", 4 and 7 share "to the left", while 3 and 4 share nothing
  // and are both written out.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8}, "Words run across, down and diagonally, forwards and backwards."},
      {{8, 7, 6, 5, 4, 3, 2, 1}, "Words run across, down and diagonally, forwards and backwards."},
      {{1}, "Words run across."},
      {{1, 2}, "Words run across and down."},
      {{2, 1}, "Words run across and down."},
      {{1, 2, 3, 8}, "Words run across, down and diagonally up or down to the right."},
      {{1, 5}, "Words run across both ways."},
      {{1, 2, 6}, "Words run across, up and down."},
      {{1, 6}, "Words run across and up."},
      {{1, 3}, "Words run across and diagonally down to the right."},
      {{1, 3, 7}, "Words run across and diagonally down to the left or right."},
      {{1, 4, 7}, "Words run across and diagonally up or down to the left."},
      {{1, 3, 4}, "Words run across and diagonally down to the right or up to the left."},
      {{1, 3, 4, 7},
       "Words run across and diagonally down to the right, down to the left or up to the left."},
      {{1, 2, 3, 4, 7, 8}, "Words run across, down and diagonally every way."},
      {{1, 2, 5, 6}, "Words run across both ways, up and down."},
      {{5}, "Words run backwards across."},
  };
  for (const Case& c : cases) EXPECT_EQ(directionsSentence(c.directions), c.sentence);
}

TEST(ShownWord, LowercaseTurnsEveryCapitalOfTheProgramsCharacterSet) {
  struct Case {
    // The first text is in code page 437 and the other two in UTF-8.
    std::string cp437, upper, lower;
  };
  // STRA\xE1 and E are separate literals because E is a hexadecimal digit and would otherwise be
  // read as part of the escape before it.
  const Case cases[] = {
      {"CAT", "CAT", "cat"},
      {"NEW YORK", "NEW YORK", "new york"},
      {"O'HARE-2.", "O'HARE-2.", "o'hare-2."},
      {"CAF\x90", "CAF\xC3\x89", "caf\xC3\xA9"},  // É
      {"\x80\x8E\x8F\x92\x99\x9A\xA5", "\xC3\x87\xC3\x84\xC3\x85\xC3\x86\xC3\x96\xC3\x9C\xC3\x91",
       "\xC3\xA7\xC3\xA4\xC3\xA5\xC3\xA6\xC3\xB6\xC3\xBC\xC3\xB1"},  // ÇÄÅÆÖÜÑ
      {"STRA\xE1"
       "E",
       "STRA\xC3\x9F"
       "E",
       "stra\xC3\x9F"
       "e"},                                     // ß has no capital here
      {"\xCD", "\xE2\x95\x90", "\xE2\x95\x90"},  // a line character stays
  };
  for (const Case& c : cases) {
    // Without lowercase the letters must come out as they went in, so a change of case here would
    // show up as well as one missing below.
    EXPECT_EQ(shownLetters(c.cp437, false), c.upper);
    EXPECT_EQ(shownLetters(c.cp437, true), c.lower);
  }
}

}  // namespace
}  // namespace qx
