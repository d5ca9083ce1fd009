// The default lists of words the fill never spells: one for each language,
// in its capitals; what a make's request avoids, and a thousand made
// puzzles, scanned cell by cell, spelling none of the English list but the
// user's own words.
#include "make/default_avoid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "make/fill_languages.h"
#include "make/letters.h"
#include "make/make_puzzle.h"
#include "make/settings.h"
#include "platform/cp437.h"
#include "support/code_points.h"
#include "support/puzzles.h"

namespace qx {
namespace {

// The settings of the page's fields and values, each stored by its row.
MakeSettings settingsOf(const std::vector<std::pair<std::string, std::string>>& fields) {
  MakeSettings s;
  for (const auto& [name, value] : fields) {
    const Setting* row = settingNamed(name);
    EXPECT_NE(row, nullptr) << name;
    if (row) {
      EXPECT_EQ(storeSetting(*row, value, s), std::nullopt) << name;
    }
  }
  return s;
}

std::vector<std::string> withoutWords(std::vector<std::string> list, const std::set<std::string>& left) {
  std::erase_if(list, [&](const std::string& w) { return left.count(w) > 0; });
  return list;
}

TEST(DefaultAvoid, TheListHoldsThePottyWordsOnceEach) {
  const std::vector<std::string>& list = defaultAvoidWords();
  EXPECT_GE(list.size(), 250u);
  EXPECT_LE(list.size(), 400u);
  EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
  for (const char* w :
       {"POO", "PEE", "WEE", "BUM", "POOP", "FART", "BUTT", "WILLY", "BOOB", "SEX", "ASS", "CUM"})
    EXPECT_NE(std::find(list.begin(), list.end(), w), list.end()) << w;
}

// The letters of a UTF-8 entry; none where it is not valid UTF-8.
std::optional<std::u32string> codesOf(std::string_view utf8) {
  std::u32string codes;
  for (size_t at = 0; at < utf8.size();) {
    const auto length = static_cast<size_t>(utf8SequenceLength(static_cast<uint8_t>(utf8[at])));
    const long code =
        length > 0 && length <= utf8.size() - at ? decodeUtf8Sequence(utf8.substr(at, length)) : -1;
    if (code < 0) return std::nullopt;
    codes += static_cast<char32_t>(code);
    at += length;
  }
  return codes;
}

TEST(DefaultAvoid, EachLanguageHasAListOfItsCapitalsOnceEach) {
  std::vector<std::string_view> languages;
  for (const FillLanguage& l : fillLanguages()) languages.push_back(l.code);
  std::ranges::sort(languages);
  EXPECT_TRUE(std::ranges::equal(defaultAvoidLanguages(), languages));
  for (const FillLanguage& l : fillLanguages()) {
    SCOPED_TRACE(std::string(l.code));
    const std::vector<std::string>& list = defaultAvoidEntries(l.code);
    EXPECT_GE(list.size(), 10u);
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
    for (const std::string& entry : list) {
      SCOPED_TRACE(entry);
      const std::optional<std::u32string> codes = codesOf(entry);
      ASSERT_TRUE(codes.has_value());
      EXPECT_GE(codes->size(), 3u);
      for (const char32_t c : *codes) {
        const std::optional<Letter> letter = letterOf(c);
        ASSERT_TRUE(letter.has_value()) << static_cast<unsigned>(c);
        EXPECT_EQ(scriptName(letter->script), scriptName(l.script)) << static_cast<unsigned>(c);
        EXPECT_EQ(letter->capital, c) << static_cast<unsigned>(c);
      }
    }
  }
  EXPECT_EQ(&defaultAvoidWords(), &defaultAvoidEntries("en"));
  for (const std::string_view other : {"", "xx", "EN", "english"})
    EXPECT_TRUE(defaultAvoidEntries(other).empty()) << other;
  const std::vector<std::string>& spanish = defaultAvoidEntries("es");
  EXPECT_NE(std::ranges::find(spanish, "COÑO"), spanish.end());  // its marks kept
}

TEST(DefaultAvoid, TheRequestAvoidsTheListAndTheUsersWordsButNoTypedEntry) {
  const std::vector<std::string>& list = defaultAvoidWords();
  const std::vector<std::string> listAndMine = [&] {
    std::vector<std::string> all = list;
    all.push_back("ZEBRA");
    return all;
  }();
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> avoid;
  } cases[] = {
      {"by default, the list", {{"words", "lion\ntiger\n"}}, list},
      {"a typed listed word is not avoided, in any letter case",
       {{"words", "lion\nBum\nw-e-e\n"}},
       withoutWords(list, {"BUM", "WEE"})},
      {"the user's words after the list, each once",
       {{"words", "lion\n"}, {"avoid", "zebra\npoo\n"}},
       listAndMine},
      {"a typed word is not avoided from the user's list either",
       {{"words", "lion\nzebra\n"}, {"avoid", "zebra\nbear\n"}, {"defaultAvoid", "0"}},
       {"BEAR"}},
      {"the list turned off", {{"words", "lion\n"}, {"defaultAvoid", "0"}}, {}},
      {"the list turned on as by default", {{"words", "lion\n"}, {"defaultAvoid", "1"}}, list},
      {"a fill that may spell copies avoids nothing", {{"words", "lion\n"}, {"allowCopies", "1"}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(requestOf(settingsOf(c.fields), 1).avoid, test::codePointWords(c.avoid));
  }
}

// Every place where a word of the list reads in the grid, in any of the
// eight directions, that does not lie along the path of one placed entry:
// a plain scan of every start and direction.
std::vector<std::string> listedWordsSpelt(const Puzzle& p, const std::vector<std::string>& list) {
  constexpr std::array<std::array<int, 2>, 8> kSteps = {
      {{1, 0}, {0, 1}, {1, 1}, {-1, -1}, {-1, 0}, {0, -1}, {-1, 1}, {1, -1}}};
  std::set<engine::Word> typed;
  for (const Entry& e : p.entries) typed.insert(e.letters);
  std::vector<std::set<std::array<int, 2>>> paths;
  for (const PlacedEntry& placed : p.placements) {
    const engine::DirectionInfo& d = engine::info(placed.start.direction);
    std::set<std::array<int, 2>> path;
    for (int i = 0; i < static_cast<int>(p.entryOf(placed).letters.size()); ++i)
      path.insert({placed.start.col + i * d.dc, placed.start.row + i * d.dr});
    paths.push_back(std::move(path));
  }
  std::vector<std::string> spelt;
  for (const std::string& listed : list) {
    const engine::Word w = test::codePoints(listed);
    if (typed.count(w) > 0) continue;
    const int n = static_cast<int>(w.size());
    for (int row = 1; row <= p.grid.rows(); ++row)
      for (int col = 1; col <= p.grid.cols(); ++col)
        for (const auto& [dc, dr] : kSteps) {
          std::set<std::array<int, 2>> cells;
          for (int i = 0; i < n; ++i) {
            const int c = col + i * dc, r = row + i * dr;
            if (c < 1 || c > p.grid.cols() || r < 1 || r > p.grid.rows() ||
                p.grid.at(c, r) != w[static_cast<size_t>(i)])
              break;
            cells.insert({c, r});
          }
          if (static_cast<int>(cells.size()) < n) continue;
          if (std::none_of(paths.begin(), paths.end(), [&](const std::set<std::array<int, 2>>& path) {
                return std::includes(path.begin(), path.end(), cells.begin(), cells.end());
              }))
            spelt.push_back(listed + " at column " + std::to_string(col) + ", row " + std::to_string(row));
        }
  }
  return spelt;
}

// Sizes by default, 10 x 10 for a short list of short words, 20 x 20 for
// up to 30 words; levels 1 to 3. The placer takes no place that spells a
// listed word across placed letters, so every one is made; one that fails
// without the list too is no puzzle of the list's.
TEST(DefaultAvoid, AThousandDefaultPuzzlesSpellNoListedWordButTheUsersOwn) {
  const std::vector<std::string>& list = defaultAvoidWords();
  int made = 0, spellingAlways = 0;
  for (int i = 0; i < 1000; ++i) {
    std::vector<std::pair<std::string, std::string>> fields = {
        {"words", test::dictionaryLikeWords(5 + i % 36, 1 + i)},
        {"level", std::to_string(1 + i % 3)},
        {"seed", std::to_string(i)}};
    const std::vector<engine::Word> words = settingsOf(fields).words->words;
    const size_t longest = std::max_element(words.begin(), words.end(), [](auto& a, auto& b) {
                             return a.size() < b.size();
                           })->size();
    if (i % 3 == 1 && words.size() <= 8 && longest <= 10) fields.push_back({"size", "10x10"});
    if (i % 3 == 2 && words.size() <= 30) fields.push_back({"size", "20x20"});
    const MakeOutcome outcome = makePuzzle(requestOf(settingsOf(fields), 0), {});
    if (const MakeFailure* f = std::get_if<MakeFailure>(&outcome)) {
      fields.push_back({"defaultAvoid", "0"});
      if (std::holds_alternative<MakeFailure>(makePuzzle(requestOf(settingsOf(fields), 0), {})))
        continue;  // not made without the list either
      EXPECT_EQ(f->reason, MakeFailure::spellsAvoided) << "puzzle " << i;
      ++spellingAlways;
      continue;
    }
    ++made;
    const std::vector<std::string> spelt = listedWordsSpelt(std::get<Puzzle>(outcome), list);
    EXPECT_TRUE(spelt.empty()) << "puzzle " << i << " spells " << spelt.front();
  }
  EXPECT_EQ(spellingAlways, 0);
  EXPECT_GE(made, 990);
}

// A list that holds BUM, POO and SEX makes its puzzle, and each reads
// where it is placed.
TEST(DefaultAvoid, ATypedListedWordIsPlaced) {
  const MakeOutcome outcome =
      makePuzzle(requestOf(settingsOf({{"words", "bum\npoo\nsex\nlion\ntiger\n"}, {"seed", "3"}}), 0), {});
  ASSERT_TRUE(std::holds_alternative<Puzzle>(outcome));
  const Puzzle& p = std::get<Puzzle>(outcome);
  std::set<engine::Word> read;
  for (const PlacedEntry& placed : p.placements) {
    const engine::DirectionInfo& d = engine::info(placed.start.direction);
    engine::Word letters;
    for (int i = 0; i < static_cast<int>(p.entryOf(placed).letters.size()); ++i)
      letters += p.grid.at(placed.start.col + i * d.dc, placed.start.row + i * d.dr);
    read.insert(letters);
  }
  EXPECT_EQ(read, (std::set<engine::Word>{U"BUM", U"POO", U"SEX", U"LION", U"TIGER"}));
  EXPECT_TRUE(listedWordsSpelt(p, defaultAvoidWords()).empty());
}

}  // namespace
}  // namespace qx
