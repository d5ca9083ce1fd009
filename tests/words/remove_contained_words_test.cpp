#include "words/remove_contained_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "support/test_state.h"
#include "words/word_list.h"

namespace qx {
namespace {

// The command as the main menu runs it, without the final commit; gives the
// surviving word text.
std::string removeFrom(test::TestState& t, const std::string& text) {
  std::string words = text;
  NormalizeWords(t.s, words);
  RemoveContainedWords(t.s, words);
  return words;
}

struct RemovalCase {
  std::string words;
  std::string survivors;
  std::string removed;  // row 9 of the screen
};

TEST(RemoveContainedWords, RemovesWordsInsideOrEqualToOthers) {
  const RemovalCase cases[] = {
      {"", "", ""},
      {"CAT BOBCAT CATALOG ", "BOBCAT CATALOG ", "CAT,"},
      {"DOG CAT DOG ", "CAT DOG ", "DOG,"},  // the earlier of two equal words goes
      {"ZEBRA YAK CAT ", "ZEBRA YAK CAT ", ""},
      {"DOG CAT CATS EMU ", "DOG CATS EMU ", "CAT,"},
      {"CATS DOG CAT ", "CATS DOG ", "CAT,"},  // the containing word stands in front
      // The word that moves into first place is tested against every word,
      // so B goes as well although AB stands in front of the inner index.
      {"A B AB ", "AB ", "A, B,"},
      {"A A A ", "A ", "A, A,"},
  };
  for (const auto& c : cases) {
    test::TestState t;
    EXPECT_EQ(removeFrom(t, c.words), c.survivors) << c.words;
    EXPECT_EQ(t.s.wordCount, static_cast<int>(std::count(c.survivors.begin(), c.survivors.end(), ' ')))
        << c.words;
    EXPECT_EQ(t.console.text(9), c.removed) << c.words;
  }
}

TEST(RemoveContainedWords, ScreenShowsTheFixedTextsAndTheLastPair) {
  test::TestState t;
  removeFrom(t, "");
  EXPECT_EQ(t.console.text(1).substr(0, 2 + t.s.puzzleTitle.size()), "  " + t.s.puzzleTitle);
  EXPECT_EQ(t.console.text(4), "");
  EXPECT_EQ(t.console.text(5), "Eliminating Duplicates. Checking     Against");
  EXPECT_EQ(t.console.text(6), "");
  EXPECT_EQ(t.console.text(8), "Words Removed:");
  EXPECT_EQ(t.console.text(9), "");

  removeFrom(t, "CAT BOBCAT CATALOG ");
  // The last pair compared: word 2 (CATALOG) against word 1 (BOBCAT).
  EXPECT_EQ(t.console.text(5), "Eliminating Duplicates. Checking 2   Against 1");
}

TEST(RemoveContainedWords, ARemovedWordEndingInColumn80PushesTheNextOntoTheNextRow) {
  test::TestState t;
  const std::string word(78, 'X');
  EXPECT_EQ(removeFrom(t, word + ' ' + word + ' ' + word + ' ' + word + ' '), word + ' ');
  // Each ", " ends in column 80 (the cursor pending behind it), so the next
  // word starts a row of its own.
  EXPECT_EQ(t.console.text(9), word + ",");
  EXPECT_EQ(t.console.text(10), word + ",");
  EXPECT_EQ(t.console.text(11), word + ",");
}

TEST(RemoveContainedWords, AListOfRemovedWordsPastRow24ScrollsUp) {
  test::TestState t;
  std::string text;
  for (int i = 0; i < 300; ++i) text += "ABCDEFGHIJ ";
  EXPECT_EQ(removeFrom(t, text), "ABCDEFGHIJ ");
  // 299 removed words of 12 characters from row 9, column 1: 3588 characters
  // fill 44 rows and 68 columns, so the last 68 stand on row 24.
  std::string removed;
  for (int i = 0; i < 299; ++i) removed += "ABCDEFGHIJ, ";
  EXPECT_EQ(t.console.rowText(24).substr(0, 68), removed.substr(44 * 80));
  EXPECT_EQ(t.console.rowText(23), removed.substr(43 * 80, 80));
  EXPECT_EQ(t.console.text(25), "");

  // One word more goes on from column 69 of the scrolled row 24, to its end.
  test::TestState more;
  removeFrom(more, text + "ABCDEFGHIJ ");
  removed += "ABCDEFGHIJ, ";
  EXPECT_EQ(more.console.rowText(24), removed.substr(44 * 80));
  EXPECT_EQ(more.console.rowText(23), removed.substr(43 * 80, 80));
}

// A word goes when it lies inside a different word, or equals a later one.
std::vector<std::string> expectedSurvivors(const std::vector<std::string>& words) {
  std::vector<std::string> kept;
  for (size_t i = 0; i < words.size(); ++i) {
    bool removed = false;
    for (size_t j = 0; j < words.size() && !removed; ++j) {
      if (j == i || words[j].find(words[i]) == std::string::npos) continue;
      removed = words[j] != words[i] || j > i;
    }
    if (!removed) kept.push_back(words[i]);
  }
  return kept;
}

TEST(RemoveContainedWords, NoSurvivorLiesInsideAnotherOnRandomLists) {
  std::mt19937 draw(4711);
  for (int round = 0; round < 400; ++round) {
    std::vector<std::string> words(1 + draw() % 8);
    std::string text;
    for (auto& w : words) {
      w.resize(1 + draw() % 3);
      for (char& c : w) c = static_cast<char>('A' + draw() % 3);
      text += w + ' ';
    }
    std::string expected;
    for (const auto& w : expectedSurvivors(words)) expected += w + ' ';
    test::TestState t;
    ASSERT_EQ(removeFrom(t, text), expected) << "from " << text;
  }
}

TEST(RemoveContainedWords, ALongListLetsThePainterShowItsCountersAsItGoes) {
  std::string text;
  for (int i = 0; i < 100; ++i)
    text += std::string{static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26), 'Z'} + ' ';
  test::TestState t;
  EXPECT_EQ(removeFrom(t, text), text);  // three letters each, none inside another
  EXPECT_GE(t.console.showsOffered(), 100 * 99);
}

}  // namespace
}  // namespace qx
