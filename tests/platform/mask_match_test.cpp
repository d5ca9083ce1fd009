#include "platform/mask_match.h"

#include <gtest/gtest.h>

#include <string>

namespace qx {
namespace {

struct MaskCase {
  std::string pattern;
  std::string name;
  bool matches;
};

TEST(MaskMatch, WildcardsOverTheWholeNameIgnoringCase) {
  const MaskCase cases[] = {
      {"*.PUZ", "CATS.PUZ", true},
      {"*.PUZ", "cats.puz", true},
      {"*.PUZ", "CATS.PUZZLE", false},  // the whole name, not a prefix
      {"*.PUZ", "CATS.PUZ.BAK", false},
      {"*.PUZ", ".PUZ", true},  // "*" may match nothing
      {"*", "", true},
      {"", "ANYTHING", true},
      {"", "", true},
      {"?", "", false},
      {"C?TS.*", "cats.txt", true},
      {"C?TS.*", "CTS.TXT", false},
      {"*.*", "README", false},  // "." is an ordinary character
      {"*A*B*", "xxAyyBzz", true},
      {"*A*B*", "xxByyAzz", false},
      {"*AB", "AAAB", true},  // the star must give back characters
      {"A*A*A", "AA", false},
      {"**", "x", true},
      {"\x87*",
       "\x80"
       "A",
       true},                // CP437 c cedilla, small and capital
      {"\x85", "A", false},  // a grave has no capital of its own
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(maskMatches(c.pattern, c.name), c.matches) << '"' << c.pattern << "\" on \"" << c.name << '"';
}

TEST(MaskMatch, LongStarPatternStaysFast) {
  std::string pattern(200, '*');
  pattern += "B";
  std::string name(5000, 'A');
  EXPECT_FALSE(maskMatches(pattern, name));
  EXPECT_TRUE(maskMatches(pattern, name + "B"));
}

TEST(MaskMatch, DosUpperLeavesNonLetters) {
  EXPECT_EQ(dosUpper('a'), 'A');
  EXPECT_EQ(dosUpper('z'), 'Z');
  EXPECT_EQ(dosUpper('{'), '{');
  EXPECT_EQ(dosUpper('\x94'), '\x99');  // o umlaut
  EXPECT_EQ(dosUpper('\x99'), '\x99');
  EXPECT_EQ(dosUpper('\xE1'), '\xE1');  // sharp s
}

}  // namespace
}  // namespace qx
