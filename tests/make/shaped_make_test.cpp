// Making puzzles in a shape and with a hidden message, as both front doors
// ask for them: the message spelt exactly, the words inside the shape, and
// what no search could make refused at once with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/mask.h"
#include "make/failure_text.h"
#include "make/make_puzzle.h"
#include "make/settings.h"
#include "support/code_points.h"

namespace qx {
namespace {

// Fourteen entries of three to six letters, 66 letters in all. None is longer than six, which
// leaves room for them in the small shapes these tests ask for.
constexpr char kFruit[] =
    "apple\nbanana\ncherry\nlemon\nmango\npeach\npear\nplum\ngrape\nmelon\nkiwi\nlime\nguava\nfig\n";

// Stores the pairs in the order given and gathers the setting row of each, because the combination
// check wants to know which settings were given as well as their values. Each name must be one
// that settingNamed knows, since its row is dereferenced unchecked.
MakeSettings settingsOf(const std::vector<std::pair<const char*, std::string>>& values) {
  MakeSettings s;
  std::vector<const Setting*> given;
  for (const auto& [name, value] : values) {
    const Setting* row = settingNamed(name);
    EXPECT_FALSE(storeSetting(*row, value, s)) << name;
    given.push_back(row);
  }
  // This check comes after the loop because it judges the settings together; a pair stored later
  // could change its answer.
  EXPECT_FALSE(combinationProblem(s, given));
  return s;
}

// Gives "made" for a puzzle and the failure's wording otherwise, so one string serves both as an
// expected text and as the note on a failed assertion. The phrases passed in are the advice the
// expected texts quote, such as "a larger --size".
std::string textOf(const MakeOutcome& made) {
  const MakeFailure* f = std::get_if<MakeFailure>(&made);
  return f ? failureText(*f, {"a larger --size", "a smaller --size", "no -o"}) : "made";
}

// The free cells, row by row, spell the message's letters; no word leaves
// the shape, and only the shape's cells hold letters.
TEST(ShapedMake, TheFreeCellsSpellTheMessageExactlyWithEveryLevelAndShape) {
  for (const char* shape : {"", "heart", "cat"})
    for (const char* level : {"1", "3"})
      for (const uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(std::string(shape) + " level " + level + " seed " + std::to_string(seed));
        std::vector<std::pair<const char*, std::string>> values = {
            {"words", kFruit}, {"level", level}, {"message", "Eat your greens, too!"}};
        // An empty name stands for a plain rectangle: the shape setting is then left out
        // altogether rather than given an empty value.
        if (*shape) values.push_back({"shape", shape});
        MakeRequest r = requestOf(settingsOf(values), seed);
        const MakeOutcome made = makePuzzle(r, {});
        ASSERT_TRUE(std::holds_alternative<Puzzle>(made)) << textOf(made);
        const Puzzle& p = std::get<Puzzle>(made);
        ASSERT_TRUE(p.message);
        std::string read;
        // The grid holds code points. The narrowing to char loses nothing here, as the expected
        // message is plain capitals: 16 of them, with blanks, comma and exclamation mark dropped.
        for (const auto& [col, row] : freeCellsInOrder(p)) read += static_cast<char>(p.grid.at(col, row));
        EXPECT_EQ(read, "EATYOURGREENSTOO");
        // Each word reads where it is placed, so none runs through a cell outside the shape; the
        // shape's cells are the words' and the message's.
        std::set<std::array<int, 2>> covered;
        // A set of cells counts a crossing once. Words of four and three letters that share one
        // cell cover six cells, and with the 16 free ones the mask would have 22.
        for (const PlacedEntry& w : p.placements) {
          EXPECT_EQ(engine::readAlong(p.grid, w.start, static_cast<int>(p.entryOf(w).letters.size())),
                    p.entryOf(w).letters);
          for (const std::array<int, 2>& cell : cellsOf(p, w)) covered.insert(cell);
        }
        EXPECT_EQ(p.shaped(), *shape != '\0');
        // Equality shows both directions: no letter stands outside the words and the message, and
        // no cell of either is blank.
        EXPECT_EQ(engine::maskOf(p.grid).cellCount(), static_cast<int>(covered.size() + read.size()));
      }
}

// A set of one puzzle for each message, each spelling its own.
TEST(ShapedMake, ASetOfMessagesGivesEachPuzzleItsOwn) {
  // No number of puzzles is given; the two lines of messages alone make it two.
  const MakeSettings s =
      settingsOf({{"words", kFruit}, {"shape", "apple"}, {"messages", "Well done\nGreat work, Sam\n"}});
  ASSERT_EQ(s.puzzles(), 2);
  const SetOutcome set = makeSet(requestOf(s, 1), s.puzzles(), {});
  ASSERT_FALSE(set.failure) << (set.failure ? failureText(*set.failure, {}) : "");
  ASSERT_EQ(set.puzzles.size(), 2u);
  EXPECT_EQ(set.puzzles[0].message->letters, U"WELLDONE");
  EXPECT_EQ(set.puzzles[1].message->letters, U"GREATWORKSAM");
  // With the letters checked above, this compares counts only: 8 free cells for the first puzzle
  // and 12 for the second.
  for (const Puzzle& p : set.puzzles) EXPECT_EQ(freeCellsInOrder(p).size(), p.message->letters.size());
}

// The message is what the user typed: an avoided word it spells is not
// avoided, and every other still is.
TEST(ShapedMake, AnAvoidedWordInTheMessageIsNeverRefused) {
  const MakeRequest plain = requestOf(settingsOf({{"words", kFruit}}), 1);
  const MakeRequest withMessage =
      requestOf(settingsOf({{"words", kFruit}, {"message", "Top of the class!"}}), 1);
  // Looks in the request, so the avoided words are checked before any puzzle is made from it.
  const auto avoids = [](const MakeRequest& r, const char* word) {
    return std::find(r.avoid.begin(), r.avoid.end(), test::codePoints(word)) != r.avoid.end();
  };
  EXPECT_TRUE(avoids(plain, "ASS"));
  // The message's letters are TOPOFTHECLASS, which end in the avoided word, so that word has to
  // leave the list. BUM is not spelt there and stays.
  EXPECT_FALSE(avoids(withMessage, "ASS"));
  EXPECT_TRUE(avoids(withMessage, "BUM"));
  const MakeOutcome made = makePuzzle(withMessage, {});
  EXPECT_TRUE(std::holds_alternative<Puzzle>(made)) << textOf(made);
}

TEST(ShapedMake, WhatNoSearchCouldMakeIsRefusedAtOnceWithTheReason) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::string>> values;
    std::string text;
  };
  // The figures can be checked by hand. FIG and KIWI have 7 letters, so a 6 x 6 grid keeps at
  // least 36 - 7 = 29 cells free, and crossings only add to that. In a 4 x 4 grid they cover at
  // least 5, leaving at most 11 for a message of 14 letters. The last case gives no size, and its
  // text names the 4 x 3 grid, where 12 - 7 = 5 is still more than 2.
  const Case cases[] = {
      {"a word longer than every run of the shape",
       {{"words", "watermelon\nfig\n"}, {"shape", "star"}, {"size", "10"}},
       "WATERMELON has 10 letters, more than any run of the shape's cells in the ways words may run: at most "
       "8 in the shaped grid of 10 x 10 (columns x rows, 34 cells); a larger --size, or fewer or shorter "
       "words "
       "would help"},
      {"the words leave more cells than the message has letters",
       {{"words", "fig\nkiwi\n"}, {"size", "6"}, {"message", "Hi"}},
       "the words' 7 letters leave at least 29 of the 36 cells of the grid of 6 x 6 (columns x rows) free, "
       "more than the message's 2 letters; a smaller --size, or more or longer words, or a longer message "
       "would help"},
      {"the message needs more cells than the words leave",
       {{"words", "fig\nkiwi\n"}, {"size", "4"}, {"message", "Enjoy every bite"}},
       "the message's 14 letters need more cells than the words leave in the grid of 4 x 4 (columns x rows): "
       "they cover at least 5 of its 16; a larger --size, or a shorter message would help"},
      {"no grid small enough for the message",
       {{"words", "fig\nkiwi\n"}, {"message", "Hi"}},
       "the words' 7 letters leave at least 5 of the 12 cells of the grid of 4 x 3 (columns x rows) free, "
       "more "
       "than the message's 2 letters; more or longer words, or a longer message would help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MakeOutcome made = makePuzzle(requestOf(settingsOf(c.values), 1), {});
    ASSERT_TRUE(std::holds_alternative<MakeFailure>(made));
    EXPECT_EQ(std::get<MakeFailure>(made).candidateBudget, 0u);  // before any search
    EXPECT_EQ(textOf(made), c.text);
  }
}

TEST(ShapedMake, TheProgramsPuzzleFileHoldsNoShapeAndNoMessage) {
  // The shape is tried both by name and drawn as text, and the two must get the same answer; the
  // expected text is therefore chosen by the setting's name alone.
  for (const auto& [name, value] : std::vector<std::pair<const char*, std::string>>{
           {"shape", "heart"}, {"shape", "#.#\n###\n"}, {"message", "Hello"}}) {
    SCOPED_TRACE(name);
    MakeRequest r = requestOf(settingsOf({{"words", kFruit}, {name, value}}), 1);
    // The request is only measured against the limits here; no puzzle is made.
    const std::optional<BeyondTheProgram> beyond = keptToTheProgramsLimits(r);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(
        beyondTheProgramText(*beyond),
        std::string(name) == "shape"
            ? "the interactive program holds no shape: its puzzle file keeps every cell of a rectangle of "
              "letters"
            : "the interactive program holds no hidden message: its puzzle file and its key know no "
              "message");
  }
}

}  // namespace
}  // namespace qx
