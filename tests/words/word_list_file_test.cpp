/*
 * Runs the word list parser and its two text helpers over fixed inputs. parseWordList turns raw
 * bytes into either words in capitals or the first problem, and wordListMessage turns such a
 * problem into one line for the user. printableText is checked by itself for the cutting and
 * escaping that also show up in the messages.
 */
#include "words/word_list_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qx {
namespace {

using Words = std::vector<std::string>;
using P = WordListProblem;

// n words "a" on one line.
std::string aWords(int n) {
  // Each word brings its own blank, so aWords(3) is "a a a " and more text can be joined on
  // directly.
  std::string text;
  for (int i = 0; i < n; ++i) text += "a ";
  return text;
}

// In the table a problem of {} is an empty optional, so the list is good, while P{} is a
// default-made problem, the one reported for a list without words.
struct Case {
  const char* what;
  std::string bytes;
  Words words;                             // when the list is good
  std::optional<WordListProblem> problem;  // else the first problem
};

TEST(WordListFile, ReadsWordsAndFindsTheFirstProblem) {
  const std::string long41(41, 'a');
  const Case cases[] = {
      {"blanks, tabs, commas and line ends separate",
       "cat dog\tbird,mouse\nhorse",
       {"CAT", "DOG", "BIRD", "MOUSE", "HORSE"},
       {}},
      {"runs of separators, CR LF ends, no end at the last line",
       " ,cat,, \r\n\r\n  dog \r\n",
       {"CAT", "DOG"},
       {}},
      {"any letter case comes out in capitals", "HardDisk diskette", {"HARDDISK", "DISKETTE"}, {}},
      {"note lines, also indented, are skipped",
       "# animals\ncat\n   # more\ndog #1",
       {},
       P{P::notLetters, 4, "#1"}},
      {"a byte order mark at the start is not part of the first word",
       "\xEF\xBB\xBF"
       "cat",
       {"CAT"},
       {}},
      {"a letter outside A-Z, named as typed (UTF-8)",
       "cat\n\ncaf\xC3\xA9 dog",
       {},
       P{P::notLetters, 3, "caf\xC3\xA9"}},
      {"digits and other signs are no letters", "r2d2", {}, P{P::notLetters, 1, "r2d2"}},
      {"a word of 40 letters is fine", std::string(40, 'b'), {std::string(40, 'B')}, {}},
      {"a word over 40 letters", "# long\nok " + long41, {}, P{P::tooLong, 2, long41}},
      {"letters are checked before the length", long41 + "1", {}, P{P::notLetters, 1, long41 + "1"}},
      {"150 words are the most", aWords(150), Words(150, "A"), {}},
      {"the 151st word is one too many", aWords(150) + "\n\nz", {}, P{P::tooMany, 3, "z"}},
      {"an empty file", "", {}, P{}},
      {"only notes and separators", "# none\n , \n\t\n", {}, P{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WordListFile got = parseWordList(c.bytes);
    if (c.problem) {
      // ASSERT ends the test here, since the next line reads the optional. When a problem is
      // expected the words are not compared.
      ASSERT_TRUE(got.problem);
      EXPECT_EQ(*got.problem, *c.problem);
    } else {
      EXPECT_FALSE(got.problem);
      EXPECT_EQ(got.words, c.words);
    }
  }
}

TEST(WordListFile, MessagesNameTheFileTheLineAndTheWordAsTyped) {
  EXPECT_EQ(wordListMessage("w.txt", {P::notLetters, 3, "caf\xC3\xA9"}),
            "w.txt:3: \"caf\xC3\xA9\" holds a character other than the letters A to Z");
  // The quote stops at 40 letters, but the count tells the full length, 41.
  EXPECT_EQ(wordListMessage("w.txt", {P::tooLong, 2, std::string(41, 'a')}),
            "w.txt:2: \"" + std::string(40, 'a') + "...\" has 41 letters; a word has at most 40");
  EXPECT_EQ(wordListMessage("standard input", {P::tooMany, 9, "z"}),
            "standard input:9: \"z\" is one word too many; a puzzle holds at most 150 words");
  // A default-made problem has no line or word to name, so the message goes straight from the file
  // name to the text.
  EXPECT_EQ(wordListMessage("empty.txt", {}), "empty.txt: no words to place");
}

// A file of one long run of junk: the message quotes the start of it, not
// four bytes of message for each byte of the file.
TEST(WordListFile, ALongWordIsQuotedCutWithAnEllipsis) {
  const std::string nul(1 << 20, '\0');
  const WordListFile junk = parseWordList(nul);
  ASSERT_TRUE(junk.problem);
  std::string escaped;
  // Each zero byte is shown as four characters but counts as one toward the limit, so 40 of them
  // fill 160 characters.
  for (int i = 0; i < 40; ++i) escaped += "\\x00";
  EXPECT_EQ(wordListMessage("w.txt", *junk.problem),
            "w.txt:1: \"" + escaped + "...\" holds a character other than the letters A to Z");
  EXPECT_EQ(wordListMessage("w.txt", {P::tooLong, 1, std::string(41, 'a')}),
            "w.txt:1: \"" + std::string(40, 'a') + "...\" has 41 letters; a word has at most 40");
}

TEST(WordListFile, ACutCountsCharactersAndNeverSplitsOne) {
  const struct {
    std::string text;
    size_t most;
    std::string shown;
  } cases[] = {
      {"caf\xC3\xA9s", 4, "caf\xC3\xA9..."},  // a two-byte letter is one character
      {"ab\x1bxy", 3, "ab\\x1B..."},          // so is a byte written as \xNN
      {"abc", 3, "abc"},                      // exactly the most: nothing cut
      {"", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(printableText(c.text, c.most), c.shown) << c.text;
}

TEST(WordListFile, ControlBytesAndBrokenUtf8AreShownEscaped) {
  // A word is shown to a terminal: an escape sequence in it must not act.
  EXPECT_EQ(printableText("ab\x1b[2Jc"), "ab\\x1B[2Jc");
  // C3 is valid only with a following byte such as A9; before a blank it is escaped alone. FF
  // never occurs in UTF-8, and 7F is a control byte.
  EXPECT_EQ(printableText("caf\xC3\xA9 \xC3 \xFF\x7F"), "caf\xC3\xA9 \\xC3 \\xFF\\x7F");
}

}  // namespace
}  // namespace qx
