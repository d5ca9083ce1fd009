// Word lists, messages and fills of any alphabet: Latin letters folded to
// A to Z or kept as written, Greek and Cyrillic always kept, one script a
// list, marks typed after their letters joined to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "make/fill_letters.h"
#include "make/hidden_message.h"
#include "make/make_puzzle.h"
#include "make/settings.h"
#include "make/word_list_file.h"
#include "platform/cp437.h"
#include "platform/random.h"

namespace qx {
namespace {

// Words hold code points, so they are turned into UTF-8 to compare with the literals below and to
// print readably on failure.
std::string utf8(const engine::Word& w) { return utf8Of(w); }

// Each entry has two forms: the letters the grid spells and the text the sheet shows. Folding
// touches only the first, so Straße is hidden as STRASSE yet shown as STRAßE, while the hyphen of
// Çà-va stays in the shown form alone.
TEST(KeptLetters, AnEntryIsHeldAsItsRuleAndScriptSay) {
  struct Case {
    const char* typed;
    LettersRule rule;
    const char* letters;  // UTF-8
    const char* shown;
  };
  const Case cases[] = {
      {"jalapeño", LettersRule::fold, "JALAPENO", "JALAPEÑO"},
      {"jalapeño", LettersRule::keep, "JALAPEÑO", "JALAPEÑO"},
      {"Straße", LettersRule::fold, "STRASSE", "STRAßE"},
      {"Straße", LettersRule::keep, "STRAßE", "STRAßE"},
      {"Çà-va", LettersRule::keep, "ÇÀVA", "ÇÀ-VA"},
      {"smörgåsbord", LettersRule::keep, "SMÖRGÅSBORD", "SMÖRGÅSBORD"},
      // The mark typed after its letter is one letter with it.
      {"jalapen\u0303o", LettersRule::keep, "JALAPEÑO", "JALAPEÑO"},
      {"caf\u00e9", LettersRule::keep, "CAFÉ", "CAFÉ"},
      {"cafe\u0301", LettersRule::keep, "CAFÉ", "CAFÉ"},
      // Greek and Cyrillic are kept under either rule; Greek capitals drop the tonos.
      {"γάτα", LettersRule::fold, "ΓΑΤΑ", "ΓΑΤΑ"},
      {"σκύλος", LettersRule::keep, "ΣΚΥΛΟΣ", "ΣΚΥΛΟΣ"},
      {"ёжик", LettersRule::fold, "ЁЖИК", "ЁЖИК"},
      {"и\u0306од", LettersRule::fold, "ЙОД", "ЙОД"},
      {"ґанок", LettersRule::fold, "ҐАНОК", "ҐАНОК"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const WordListFile list = parseWordList(c.typed, c.rule);
    ASSERT_FALSE(list.problem);
    // The lines below read index 0 of both words and shown, which run in parallel, so one entry
    // must exist.
    ASSERT_EQ(list.words.size(), 1u);
    EXPECT_EQ(utf8(list.words[0]), c.letters);
    EXPECT_EQ(list.shown[0], c.shown);
  }
}

// Under fold both lines become CAFE, so the second counts as a duplicate, and folded reports the
// shown form of the entry that lost its accent. Under keep, É and E are different letters and both
// words stand.
TEST(KeptLetters, FoldingAloneMakesTwoEntriesOne) {
  const WordListFile folded = parseWordList("café\ncafe\n", LettersRule::fold);
  EXPECT_EQ(folded.words.size(), 1u);
  ASSERT_EQ(folded.duplicates.size(), 1u);
  EXPECT_EQ(folded.folded, std::vector<std::string>{"CAFÉ"});
  const WordListFile kept = parseWordList("café\ncafe\n", LettersRule::keep);
  EXPECT_EQ(kept.words.size(), 2u);
  EXPECT_TRUE(kept.duplicates.empty());
  EXPECT_TRUE(kept.folded.empty());
}

TEST(KeptLetters, AListOfOneScriptIsTheListsScript) {
  EXPECT_EQ(parseWordList("γάτα\nσκύλος\n").script, Script::greek);
  EXPECT_EQ(parseWordList("кошка\n").script, Script::cyrillic);
  EXPECT_EQ(parseWordList("cat\n").script, Script::latin);
  // Words to avoid may be of several.
  EXPECT_FALSE(parseWordList("poo\nκακά\n", LettersRule::fold, false).problem);
  const WordListFile mixed = parseWordList("poo\nκακά\n");
  ASSERT_TRUE(mixed.problem);
  EXPECT_EQ(mixed.problem->kind, WordListProblem::mixedScripts);
  EXPECT_EQ(mixed.problem->line, 2);
}

// The rule must be the one the word list was read with, or the message would bring letters into
// the grid that the list's words do not use. Greek loses its tonos even by default: Καλή τύχη
// gives ΚΑΛΗΤΥΧΗ.
TEST(KeptLetters, AMessageIsHeldAsTheListsLetters) {
  EXPECT_EQ(utf8(messageValue("¡Olé, niño!", LettersRule::fold).message->letters), "OLENINO");
  EXPECT_EQ(utf8(messageValue("¡Olé, niño!", LettersRule::keep).message->letters), "OLÉNIÑO");
  EXPECT_EQ(utf8(messageValue("Καλή τύχη!").message->letters), "ΚΑΛΗΤΥΧΗ");
  // The mark comes first, so there is no letter for it to join, and the message is refused.
  EXPECT_FALSE(messageValue("\u0301Hello").message);
}

// Every letter a fill may draw, from a thousand draws.
std::set<char32_t> drawn(const engine::FillAlphabet& alphabet) {
  SeededRandom random;
  // A fixed seed makes the thousand draws, and so the set, the same on each run. Changing the
  // seed, the count or the shares may change which rare letters turn up, and the tests that expect
  // a given letter depend on that.
  random.seed(3);
  std::set<char32_t> letters;
  for (int i = 0; i < 1000; ++i) letters.insert(alphabet.draw(random));
  return letters;
}

TEST(KeptLetters, AFillDrawsTheListsLettersOrALanguagesHeldAsTheListsAre) {
  const WordListFile list = parseWordList("niño\nñu\n", LettersRule::keep);
  MakeRequest r;
  // listFillAlphabet reads the request's entries, so they have to be taken from the list first.
  takeEntries(r, list);
  // niño and ñu hold five different letters between them, and under keep Ñ counts apart from N.
  EXPECT_EQ(drawn(listFillAlphabet(r.entries)), (std::set<char32_t>{U'N', U'I', U'Ñ', U'O', U'U'}));

  const FillLanguage spanish = *fillLanguageNamed("es");
  const std::set<char32_t> kept = drawn(languageFillAlphabet(spanish, LettersRule::keep));
  EXPECT_TRUE(kept.count(U'Ñ'));
  // The same shares are drawn here, but Ñ now counts towards N, so it must not turn up in any
  // draw.
  const std::set<char32_t> folded = drawn(languageFillAlphabet(spanish, LettersRule::fold));
  EXPECT_FALSE(folded.count(U'Ñ'));
  for (const char32_t c : folded) EXPECT_TRUE(c >= 'A' && c <= 'Z') << static_cast<uint32_t>(c);
  // ß folds to S.
  EXPECT_FALSE(drawn(languageFillAlphabet(*fillLanguageNamed("de"), LettersRule::fold)).count(U'ß'));
}

// A make of settings as the page would send them, its first puzzle.
Puzzle madeOf(const std::string& words, LettersRule rule, const char* language = nullptr) {
  // Without a language fillLanguage stays unset, and the fill comes from the list's own letters.
  // The words are parsed under the same rule that goes into the settings, so that entries and fill
  // hold their letters alike.
  MakeSettings s;
  s.letters = rule;
  s.words = parseWordList(words, rule);
  if (language) s.fillLanguage = fillLanguageNamed(language);
  s.seed = 11;
  MakeOutcome made = makePuzzle(requestOf(s, 0), {});
  // std::get throws if the outcome holds something other than a puzzle, which fails the calling
  // test at once.
  return std::get<Puzzle>(made);
}

TEST(KeptLetters, AKeptListsGridHoldsItsOwnLettersAlone) {
  const Puzzle p = madeOf("jalapeño\nniño\nmañana\nárbol\ncorazón\n", LettersRule::keep);
  std::set<char32_t> own;
  // Every cell belongs to a word or to the fill, and with no language named the fill draws from
  // these letters too, so this set bounds the whole grid.
  for (const Entry& e : p.entries) own.insert(e.letters.begin(), e.letters.end());
  for (int r = 1; r <= p.grid.rows(); ++r)
    for (const char32_t c : p.grid.rowText(r)) EXPECT_TRUE(own.count(c)) << static_cast<uint32_t>(c);
  // The sheet lists Á with A and Ñ after N.
  std::vector<std::string> listed;
  for (const PlacedEntry& placed : listedPlacements(p)) listed.push_back(p.entryOf(placed).shown);
  // Sorting by code point would put ÁRBOL last, since Á (U+00C1) comes after every letter from A
  // to Z.
  EXPECT_EQ(listed, (std::vector<std::string>{"ÁRBOL", "CORAZÓN", "JALAPEÑO", "MAÑANA", "NIÑO"}));
}

// The classic fill draws A to Z, each as often; for a Greek list, its own letters.
TEST(KeptLetters, TheClassicFillIsOfTheListsScript) {
  // Both lists run through the same settings, so only the script of the words can decide which
  // alphabet the classic fill takes.
  for (const auto& [words, script] :
       {std::pair{"γάτα\nσκύλος\nάλογο\n", Script::greek}, std::pair{"cat\ndog\nhorse\n", Script::latin}}) {
    SCOPED_TRACE(words);
    MakeSettings s;
    s.words = parseWordList(words);
    s.classic = true;
    s.seed = 2;
    const Puzzle p = std::get<Puzzle>(makePuzzle(requestOf(s, 0), {}));
    // Rows are numbered from 1 in the grid, so the loop includes rows() itself.
    for (int r = 1; r <= p.grid.rows(); ++r)
      for (const char32_t c : p.grid.rowText(r))
        EXPECT_EQ(letterOf(c)->script, script) << static_cast<uint32_t>(c);
  }
}

// Ё (U+0401) comes before В (U+0412) by code point, so a plain sort would put ЁЖИК first. The
// expected order has it after ЕЖЕВИКА and before ЗАЯЦ.
TEST(KeptLetters, TheSheetListsCyrillicInItsAlphabetsOrder) {
  const Puzzle p = madeOf("заяц\nёжик\nволк\nежевика\n", LettersRule::fold);
  std::vector<std::string> listed;
  for (const PlacedEntry& placed : listedPlacements(p)) listed.push_back(p.entryOf(placed).shown);
  EXPECT_EQ(listed, (std::vector<std::string>{"ВОЛК", "ЕЖЕВИКА", "ЁЖИК", "ЗАЯЦ"}));
}

// Letters may break the limit through the words or through the fill: lime and lemon fit by
// themselves, but a kept Spanish fill adds accented capitals, and the first reported is Á. Folded,
// the same fill passes. A title is judged on its own: Café passes, since é is in code page 437,
// while Τα ζώα does not, and then no letter is named.
TEST(KeptLetters, ThePuzzleFileRefusesWhatItCannotHold) {
  struct Case {
    const char* words;
    LettersRule rule;
    const char* language;
    const char* title;
    std::optional<BeyondTheProgram::Limit> limit;
    const char* letter;
  };
  const Case cases[] = {
      {"jalapeño\nlime\n", LettersRule::fold, nullptr, "", std::nullopt, ""},
      {"jalapeño\nlime\n", LettersRule::keep, nullptr, "", BeyondTheProgram::letters, "Ñ"},
      {"lime\nlemon\n", LettersRule::keep, "es", "", BeyondTheProgram::letters, "Á"},
      {"lime\nlemon\n", LettersRule::fold, "es", "", std::nullopt, ""},
      {"γάτα\n", LettersRule::fold, nullptr, "", BeyondTheProgram::letters, "Γ"},
      {"lime\n", LettersRule::fold, nullptr, "Τα ζώα", BeyondTheProgram::title, ""},
      {"lime\n", LettersRule::fold, nullptr, "Café", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.words) + c.title);
    MakeSettings s;
    s.letters = c.rule;
    s.words = parseWordList(c.words, c.rule);
    if (c.language) s.fillLanguage = fillLanguageNamed(c.language);
    s.title = c.title;
    // The request is built from the settings first, because the limits are checked on the entries,
    // fill and title it carries.
    MakeRequest r = requestOf(s, 0);
    const std::optional<BeyondTheProgram> beyond = keptToTheProgramsLimits(r);
    ASSERT_EQ(beyond.has_value(), c.limit.has_value());
    // Cases within the limits end here; below, both optionals are known to hold a value.
    if (!beyond) continue;
    EXPECT_EQ(beyond->limit, *c.limit);
    EXPECT_EQ(beyond->letter, c.letter);
  }
}

// Which languages' default avoided words a make takes: English and the
// fill's language for Latin letters, every Latin one for kept letters with
// none named, the script's own for Greek and Cyrillic.
TEST(KeptLetters, TheDefaultAvoidedWordsAreThoseOfTheListsLanguages) {
  // Builds the request as a make would and looks for the word in its avoid list. The match is
  // exact and in the letters as held, so a word must be given folded or accented to suit the rule.
  const auto avoids = [](const char* words, LettersRule rule, const char* language, const char* word) {
    MakeSettings s;
    s.letters = rule;
    s.words = parseWordList(words, rule);
    if (language) s.fillLanguage = fillLanguageNamed(language);
    const MakeRequest r = requestOf(s, 0);
    return std::any_of(r.avoid.begin(), r.avoid.end(),
                       [&](const engine::Word& a) { return utf8Of(a) == word; });
  };
  EXPECT_TRUE(avoids("lime\n", LettersRule::fold, nullptr, "POO"));
  // CULO is on the Spanish list, so a folded Latin list with no language named does not avoid it;
  // naming "es" on the next line brings it in.
  EXPECT_FALSE(avoids("lime\n", LettersRule::fold, nullptr, "CULO"));
  EXPECT_TRUE(avoids("lime\n", LettersRule::fold, "es", "CULO"));
  EXPECT_TRUE(avoids("lime\n", LettersRule::fold, "es", "PIPI"));  // PIPÍ folded
  // Under keep the word stays accented, because a grid of kept letters would spell it with Í. With
  // no language named, both this Spanish word and the English one below are avoided.
  EXPECT_TRUE(avoids("lime\n", LettersRule::keep, nullptr, "PIPÍ"));
  EXPECT_TRUE(avoids("lime\n", LettersRule::keep, nullptr, "POO"));
  EXPECT_TRUE(avoids("γάτα\n", LettersRule::fold, nullptr, "ΚΑΚΑ"));
  // A Greek grid holds no Latin letters, so the English words are left out of its list.
  EXPECT_FALSE(avoids("γάτα\n", LettersRule::fold, nullptr, "POO"));
  EXPECT_TRUE(avoids("кот\n", LettersRule::fold, nullptr, "ХУЙ"));
}

}  // namespace
}  // namespace qx
