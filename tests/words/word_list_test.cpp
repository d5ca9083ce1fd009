/*
 * Follows a word text, words parted by blanks, through its edits. NormalizeWords brings it to one
 * blank behind each word and sets wordCount; TakeWord lifts a word out by number, and PutWord puts
 * text back where it was. SplitWords ends the editing: it stores the normal text and fills
 * WordList from it. Each case gets a fresh TestState where state is needed.
 */
#include "words/word_list.h"

#include <gtest/gtest.h>

#include "support/error_number.h"
#include "support/test_state.h"

namespace qx {
namespace {

struct NormalCase {
  std::string text;
  std::string normal;
  int count;
};

TEST(NormalizeWords, GivesOneBlankBehindEachWordAndCountsThem) {
  const NormalCase cases[] = {
      {"  CAT   DOG  EMU   ", "CAT DOG EMU ", 3},
      {"CAT DOG ", "CAT DOG ", 2},
      {"CAT", "CAT ", 1},
      {"A  B", "A B ", 2},
      {"", "", 0},
      {"     ", "", 0},
  };
  for (const auto& c : cases) {
    test::TestState t;
    std::string words = c.text;
    NormalizeWords(t.s, words);
    EXPECT_EQ(words, c.normal) << '"' << c.text << '"';
    EXPECT_EQ(t.s.wordCount, c.count) << '"' << c.text << '"';
  }
}

// start counts from 1 in the text as it is after a blank has been put in front, so CAT in "CAT DOG
// EMU " starts at 2 and DOG at 6.
struct TakeCase {
  std::string text;
  int index;
  bool removes;
  std::string word;
  int start;
  std::string after;
};

TEST(TakeWord, FindsTheWordBehindTheIndexthBlank) {
  // A text that already begins with a blank gets no second one. In " CAT  DOG " the blanks stand
  // at 1, 5, 6 and 10, so word 2 is the empty stretch at 6 and DOG is word 3. Removing a word
  // takes its following blank along.
  const TakeCase cases[] = {
      {"CAT DOG EMU ", 1, false, "CAT", 2, " CAT DOG EMU "},
      {"CAT DOG EMU ", 2, true, "DOG", 6, " CAT EMU "},
      // The blank in front of a removed last word stays as the last character.
      {"CAT DOG EMU ", 3, true, "EMU", 10, " CAT DOG "},
      {" CAT  DOG ", 2, false, "", 6, " CAT  DOG "},  // an empty word between two blanks
      {" CAT  DOG ", 3, true, "DOG", 7, " CAT  "},
  };
  for (const auto& c : cases) {
    std::string words = c.text;
    const TakenWord taken = TakeWord(words, c.index, c.removes);
    EXPECT_EQ(taken.text, c.word) << c.text << " word " << c.index;
    EXPECT_EQ(taken.start, c.start) << c.text << " word " << c.index;
    EXPECT_EQ(words, c.after) << c.text << " word " << c.index;
  }
}

TEST(TakeWord, RefusesAWordPastTheLast) {
  std::string words = "CAT DOG ";
  // Numbers run from 1, so 0 fails just like 3, behind whose blank nothing follows.
  for (int index : {3, 0})
    EXPECT_EQ(test::errorNumberOf([&] { TakeWord(words, index, false); }), err::IllegalFunctionCall)
        << "word " << index << " of two was taken";
}

struct RoundTrip {
  int index;  // 4 is the empty slot behind the three words: nothing is taken
  std::string putBack;
  std::string normal;
  int count;
};

TEST(TakeAndPutWord, PutBackWordReplacesTheTakenOneAfterNormalizing) {
  const RoundTrip cases[] = {
      {2, "DOG", "CAT DOG EMU ", 3},
      {1, "CAT", "CAT DOG EMU ", 3},
      {3, "EMU", "CAT DOG EMU ", 3},
      {2, "", "CAT EMU ", 2},  // erased: deleted
      {1, "", "DOG EMU ", 2},
      {2, "FOX OWL", "CAT FOX OWL EMU ", 4},  // an inner blank makes two words
      {4, "FOX OWL", "CAT DOG EMU FOX OWL ", 5},
      {4, "", "CAT DOG EMU ", 3},
  };
  for (const auto& c : cases) {
    test::TestState t;
    std::string words = "CAT DOG EMU ";
    t.s.wordCount = 3;
    // TakeWord raises an error for a number past the last word, so slot 4 passes a default
    // TakenWord, and PutWord then adds the text at the end.
    const TakenWord taken = c.index <= t.s.wordCount ? TakeWord(words, c.index, true) : TakenWord{};
    PutWord(words, c.putBack, taken);
    // The count is still the 3 set above until this call, which recounts after a word was deleted
    // or split in two.
    NormalizeWords(t.s, words);
    EXPECT_EQ(words, c.normal) << "word " << c.index << " put back as '" << c.putBack << "'";
    EXPECT_EQ(t.s.wordCount, c.count) << "word " << c.index << " put back as '" << c.putBack << "'";
  }
}

TEST(SplitWords, CommitsTheNormalTextAndRebuildsTheArray) {
  test::TestState t;
  std::string words = "  CAT DOG   EMU";
  SplitWords(t.s, words);
  EXPECT_EQ(t.s.storedWords, "CAT DOG EMU ");
  EXPECT_EQ(words, "");
  EXPECT_EQ(t.s.wordCount, 3);
  // The mark ends up equal to the new word count, here and for an empty text.
  EXPECT_EQ(t.s.backtrackMark, 3);
  // The array has an empty slot on either side of the words, so the last index is the count plus
  // one: 3 words give 4.
  ASSERT_EQ(t.s.WordList.lastIndex(), 4);
  EXPECT_EQ(t.s.WordList[0], "");
  EXPECT_EQ(t.s.WordList[1], "CAT");
  EXPECT_EQ(t.s.WordList[2], "DOG");
  EXPECT_EQ(t.s.WordList[3], "EMU");
  EXPECT_EQ(t.s.WordList[4], "");
}

TEST(SplitWords, AnEmptyTextLeavesTwoEmptySlotsAndNoLetters) {
  test::TestState t;
  // Old values are set first to show that an empty text overwrites them and does not leave the
  // former list standing.
  t.s.storedWords = "OLD ";
  t.s.backtrackMark = 7;
  std::string words = "   ";
  SplitWords(t.s, words);
  EXPECT_EQ(t.s.storedWords, "");
  EXPECT_EQ(t.s.wordCount, 0);
  EXPECT_EQ(t.s.backtrackMark, 0);
  // With no words the two outer slots remain, 0 and 1.
  ASSERT_EQ(t.s.WordList.lastIndex(), 1);
  EXPECT_EQ(t.s.WordList[0], "");
  EXPECT_EQ(t.s.WordList[1], "");
}

}  // namespace
}  // namespace qx
