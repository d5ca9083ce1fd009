// The letters a grid may hold: each script's capitals, small letters and
// folds, the letters a mark composes to, and the code points that are no
// letter.
#include "make/letters.h"

#include <gtest/gtest.h>

#include <string>

namespace qx {
namespace {

// The small letter is that of the capital, not the code given: ı has the capital I, whose small
// letter is i. Folding is for Latin alone and may give two letters, as AE for æ; Greek and
// Cyrillic have an empty fold. Where a letter has no capital within the table it is its own
// capital, as ß and ȿ.
TEST(Letters, EachScriptHasItsCapitalSmallLetterAndFold) {
  const struct {
    char32_t code;
    Script script;
    char32_t capital, small;
    std::string_view folded;
  } cases[] = {
      {U'q', Script::latin, U'Q', U'q', "Q"},
      {U'Z', Script::latin, U'Z', U'z', "Z"},
      {U'é', Script::latin, U'É', U'é', "E"},
      {U'Ñ', Script::latin, U'Ñ', U'ñ', "N"},
      {U'ß', Script::latin, U'ß', U'ß', "SS"},  // no capital of one character
      {U'ı', Script::latin, U'I', U'i', "I"},   // the small letter of its capital
      {U'ſ', Script::latin, U'S', U's', "S"},
      {U'ĸ', Script::latin, U'ĸ', U'ĸ', "K"},
      {U'ŉ', Script::latin, U'ŉ', U'ŉ', "N"},
      {U'æ', Script::latin, U'Æ', U'æ', "AE"},
      {U'Þ', Script::latin, U'Þ', U'þ', "TH"},
      {U'ł', Script::latin, U'Ł', U'ł', "L"},
      {U'ÿ', Script::latin, U'Ÿ', U'ÿ', "Y"},
      {U'ǅ', Script::latin, U'Ǆ', U'ǆ', "DZ"},  // a title case letter
      {U'ǖ', Script::latin, U'Ǖ', U'ǖ', "U"},   // two marks
      {U'Ǿ', Script::latin, U'Ǿ', U'ǿ', "O"},   // a mark on a stroked letter
      {U'ș', Script::latin, U'Ș', U'ș', "S"},
      {U'ȿ', Script::latin, U'ȿ', U'ȿ', "S"},  // its capital lies beyond U+024F
      {U'Ɓ', Script::latin, U'Ɓ', U'ɓ', "B"},
      {U'ά', Script::greek, U'Α', U'α', ""},
      {U'Ά', Script::greek, U'Α', U'α', ""},
      {U'ώ', Script::greek, U'Ω', U'ω', ""},
      {U'ΐ', Script::greek, U'Ϊ', U'ϊ', ""},  // the dialytika stays, the tonos goes
      {U'ΰ', Script::greek, U'Ϋ', U'ϋ', ""},
      {U'ϊ', Script::greek, U'Ϊ', U'ϊ', ""},
      {U'ς', Script::greek, U'Σ', U'σ', ""},
      {U'Σ', Script::greek, U'Σ', U'σ', ""},
      {U'ё', Script::cyrillic, U'Ё', U'ё', ""},
      {U'Я', Script::cyrillic, U'Я', U'я', ""},
      {U'ґ', Script::cyrillic, U'Ґ', U'ґ', ""},
      {U'ї', Script::cyrillic, U'Ї', U'ї', ""},
      {U'ӿ', Script::cyrillic, U'Ӿ', U'ӿ', ""},
  };
  for (const auto& c : cases) {
    // The code is printed as a decimal number, so a failure on é shows as 233.
    SCOPED_TRACE(std::to_string(c.code));
    const std::optional<Letter> l = letterOf(c.code);
    ASSERT_TRUE(l.has_value());
    // The code asked for is kept as given even when it is no capital, so callers can still tell ς
    // from σ although both have the capital Σ.
    EXPECT_EQ(l->code, c.code);
    EXPECT_EQ(l->script, c.script);
    EXPECT_EQ(l->capital, c.capital);
    EXPECT_EQ(l->small, c.small);
    EXPECT_EQ(l->folded, c.folded);
  }
}

// Many of these codes sit right beside letters or in gaps between them, where a range check would
// easily take in one too many: @ and [ around A to Z, × and ÷ among the accented Latin letters,
// U+03A2 between Ρ and Σ, U+0250 just past the Latin part. Others, such as ǀ, ƨ and 水, are letters
// in Unicode but have no place in a grid.
TEST(Letters, SignsDigitsMarksAndOtherScriptsAreNoLetters) {
  for (const char32_t code : {U'0',
                              U'9',
                              U'-',
                              U' ',
                              U'\'',
                              U'@',
                              U'[',
                              U'`',
                              U'{',
                              char32_t{0xBF},
                              U'×',
                              U'÷',
                              char32_t{0x300},
                              char32_t{0x301},
                              char32_t{0x36F},
                              char32_t{0x375},
                              char32_t{0x384},
                              char32_t{0x387},
                              char32_t{0x3A2},
                              char32_t{0x3CF},
                              char32_t{0x482},
                              char32_t{0x250},
                              U'ǀ',
                              U'ƨ',
                              U'ɂ',
                              U'水',
                              char32_t{0x1E9E}})
    EXPECT_FALSE(letterOf(code).has_value()) << static_cast<unsigned>(code);
}

// Every capital is a letter of the table, its own capital, of the same
// script, and its small letter's capital where that is a letter.
TEST(Letters, EveryCapitalIsALetterOfItsScript) {
  int letters = 0;
  // The loop goes well past the Greek and Cyrillic blocks, so codes that are no letters are met
  // too and skipped.
  for (char32_t code = 0; code < 0x800; ++code) {
    const std::optional<Letter> l = letterOf(code);
    if (!l) continue;
    ++letters;
    SCOPED_TRACE(static_cast<unsigned>(code));
    // Taking the capital twice must change nothing: é gives É, and É gives É again. Otherwise a
    // word's letters would depend on how often they had been through letterOf.
    const std::optional<Letter> capital = letterOf(l->capital);
    ASSERT_TRUE(capital.has_value());
    EXPECT_EQ(capital->capital, l->capital);
    EXPECT_EQ(capital->script, l->script);
    // Every letter with the same capital shares one small letter: ſ, s and S all give s.
    EXPECT_EQ(capital->small, l->small);
    if (const std::optional<Letter> small = letterOf(l->small)) {
      EXPECT_EQ(small->capital, l->capital);
    }
    // Both sides are truth values, so this demands a fold for every Latin letter and forbids one
    // for Greek and Cyrillic.
    EXPECT_EQ(l->folded.empty(), l->script != Script::latin);
    // An empty fold passes as well, since a search in an empty string finds nothing.
    EXPECT_EQ(l->folded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string_view::npos);
  }
  // Without this floor the test would pass if letterOf knew no letters at all, because the loop
  // would then check nothing.
  EXPECT_GT(letters, 700);
}

// Composing takes one mark at a time, and its result can be fed back in: u with U+0308 gives ü,
// and ü with U+0304 gives ǖ. A pair without a single composed character, such as q with an acute,
// gives nothing. The tonos survives here, as in ά; it goes only when letterOf takes the capital.
TEST(Letters, ALetterAndAMarkComposeAsNfcDoes) {
  const struct {
    char32_t letter, mark;
    std::optional<char32_t> composed;
  } cases[] = {
      {U'e', 0x301, U'é'},         {U'E', 0x301, U'É'},
      {U'n', 0x303, U'ñ'},         {U'u', 0x308, U'ü'},
      {U'ü', 0x304, U'ǖ'},  // a second mark on a composed letter
      {U'Ø', 0x301, U'Ǿ'},         {U's', 0x326, U'ș'},
      {U'и', 0x306, U'й'},         {U'е', 0x308, U'ё'},
      {U'і', 0x308, U'ї'},         {U'и', 0x300, U'ѝ'},
      {U'ж', 0x306, U'ӂ'},         {U'ι', 0x308, U'ϊ'},
      {U'α', 0x301, U'ά'},         {U'Α', 0x301, U'Ά'},
      {U'ϊ', 0x301, U'ΐ'},         {U'q', 0x301, std::nullopt},
      {U'a', 0x338, std::nullopt}, {U'e', 0x30B, std::nullopt},
      {U'é', 0x301, std::nullopt}, {U'ß', 0x301, std::nullopt},
      {U'1', 0x301, std::nullopt}, {0x301, U'e', std::nullopt},  // the mark first
      {U'e', U'e', std::nullopt},  {U'ʒ', 0x30C, std::nullopt},  // ǯ, whose letter is beyond the table
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.letter) + " " + std::to_string(c.mark));
    EXPECT_EQ(composedLetter(c.letter, c.mark), c.composed);
    // A composed character that letterOf did not know could not be held in a grid, so the two
    // tables must agree.
    if (c.composed) {
      EXPECT_TRUE(letterOf(*c.composed).has_value());
    }
  }
}

// The codes on either side of the range, U+02FF and U+0370, are included to fix both ends. U+0384
// is the tonos standing alone, a character of its own that joins no letter.
TEST(Letters, CombiningMarksAreU0300ToU036F) {
  for (const auto& [code, mark] : {std::pair<char32_t, bool>{0x2FF, false},
                                   {0x300, true},
                                   {0x301, true},
                                   {0x36F, true},
                                   {0x370, false},
                                   {0x384, false},
                                   {U'e', false}})
    EXPECT_EQ(isCombiningMark(code), mark) << static_cast<unsigned>(code);
}

// The fill language tests compare scripts through these names, so two scripts sharing a name would
// pass there unnoticed.
TEST(Letters, ScriptsAreNamed) {
  EXPECT_EQ(scriptName(Script::latin), "Latin");
  EXPECT_EQ(scriptName(Script::greek), "Greek");
  EXPECT_EQ(scriptName(Script::cyrillic), "Cyrillic");
}

}  // namespace
}  // namespace qx
