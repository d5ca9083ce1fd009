// The languages a fill may follow: their codes in order, shares that add up
// to 1, letters that are capitals of their script, and their most common
// letter.
#include "make/fill_languages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace qx {
namespace {

// The whole string is compared, so the order, the commas and the blanks are all fixed here. A
// language added to fillLanguages() has to appear in this string and, at the same index, in the
// table of EachHasItsAlphabetAndMostCommonLetter.
TEST(FillLanguages, TheCodesAreListedInOrder) {
  EXPECT_EQ(fillLanguageCodes(), "en, es, fr, de, it, pt, nl, el, ru, uk, pl, sv");
}

TEST(FillLanguages, EachLanguagesSharesAddUpToOneOverCapitalsOfItsScript) {
  for (const FillLanguage& l : fillLanguages()) {
    SCOPED_TRACE(std::string(l.code));
    double total = 0;
    std::set<char32_t> seen;
    for (const LetterShare& s : l.letters) {
      SCOPED_TRACE(static_cast<unsigned>(s.letter));
      EXPECT_GT(s.share, 0);
      total += s.share;
      // insert gives second as false for a letter already in the set, so a letter listed twice
      // fails even when the shares still add up to 1.
      EXPECT_TRUE(seen.insert(s.letter).second);
      const std::optional<Letter> letter = letterOf(s.letter);
      ASSERT_TRUE(letter.has_value());
      EXPECT_EQ(letter->capital, s.letter);
      // The capital alone would let a Greek Α into a Latin language, since it looks like A but is
      // another code point; the script check catches it.
      EXPECT_EQ(scriptName(letter->script), scriptName(l.script));
    }
    // The shares are summed as doubles, which rarely hit 1 exactly, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(total, 1.0, 1e-9);
  }
}

TEST(FillLanguages, EachHasItsAlphabetAndMostCommonLetter) {
  const struct {
    std::string_view code, name;
    size_t letters;
    std::u32string mostCommon;  // any of these
    std::u32string holds;
  } cases[] = {
      {"en", "English", 26, U"E", U"QZ"},        {"es", "Español", 33, U"EA", U"ÑÁÉÍÓÚÜ"},
      {"fr", "Français", 39, U"E", U"ÉÈÊÀÇ"},    {"de", "Deutsch", 30, U"E", U"ÄÖÜß"},
      {"it", "Italiano", 32, U"EA", U"ÀÈÉÌÒÙ"},  {"pt", "Português", 38, U"A", U"ÁÂÃÀÇÉÊÍÓÔÕÚ"},
      {"nl", "Nederlands", 26, U"E", U"IJ"},     {"el", "Ελληνικά", 24, U"Α", U"ΑΣΩ"},
      {"ru", "Русский", 33, U"О", U"ЁЪЫЭ"},      {"uk", "Українська", 33, U"О", U"ҐЄІЇ"},
      {"pl", "Polski", 32, U"AI", U"ĄĆĘŁŃÓŚŹŻ"}, {"sv", "Svenska", 29, U"E", U"ÅÄÖ"},
  };
  // An assertion, not an expectation, because the loop indexes both tables with the same i and
  // would run off the shorter one.
  ASSERT_EQ(fillLanguages().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const FillLanguage& l = fillLanguages()[i];
    SCOPED_TRACE(std::string(c.code));
    EXPECT_EQ(l.code, c.code);
    EXPECT_EQ(l.name, c.name);
    EXPECT_EQ(l.letters.size(), c.letters);
    // max_element returns the first of equal shares, so where two letters may tie or change
    // places, as E and A in Spanish, mostCommon names both.
    const LetterShare& top = *std::ranges::max_element(l.letters, {}, &LetterShare::share);
    EXPECT_NE(c.mostCommon.find(top.letter), std::u32string::npos);
    for (const char32_t letter : c.holds)
      EXPECT_TRUE(std::ranges::any_of(l.letters, [&](const LetterShare& s) { return s.letter == letter; }))
          << static_cast<unsigned>(letter);
  }
}

TEST(FillLanguages, NoLanguageHoldsLettersOutsideItsAlphabet) {
  const struct {
    std::string_view code;
    std::u32string without;
  } cases[] = {
      {"uk", U"ЁЪЫЭ"}, {"ru", U"ҐЄІЇ"}, {"pl", U"QVX"}, {"el", U"ςΆΐ"}, {"nl", U"Ĳ"},
  };
  for (const auto& c : cases) {
    const std::optional<FillLanguage> l = fillLanguageNamed(c.code);
    ASSERT_TRUE(l.has_value()) << c.code;
    for (const LetterShare& s : l->letters)
      EXPECT_EQ(c.without.find(s.letter), std::u32string::npos)
          << c.code << " " << static_cast<unsigned>(s.letter);
  }
}

// Only a whole code matches: "e" is too short, "esp" too long, and the blank in "en " is not
// trimmed. Greek answers to "el", not to "gr".
TEST(FillLanguages, ALanguageIsNamedByItsCodeInAnyCase) {
  const struct {
    std::string_view typed;
    std::optional<std::string_view> code;
  } cases[] = {
      {"es", "es"},          {"ES", "es"},         {"eS", "es"},         {"sv", "sv"},
      {"UK", "uk"},          {"el", "el"},         {"", std::nullopt},   {"e", std::nullopt},
      {"esp", std::nullopt}, {"xx", std::nullopt}, {"gr", std::nullopt}, {"en ", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<FillLanguage> l = fillLanguageNamed(c.typed);
    // Once both sides are known to agree on having a value, testing l alone is enough to
    // dereference c.code too.
    ASSERT_EQ(l.has_value(), c.code.has_value()) << c.typed;
    if (l) {
      EXPECT_EQ(l->code, *c.code);
    }
  }
}

}  // namespace
}  // namespace qx
