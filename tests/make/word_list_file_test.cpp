/*
 * Checks how the text of a word list becomes the letters for the grid and the text for the printed
 * list, and how its faults are worded. A table of small inputs goes through parseWordList, and
 * each row expects either both word lists or the first problem with its line and the entry as
 * typed. Later tests hand such problems to wordListMessage, which adds the source's name and
 * quotes the entry. The last ones call printableText directly for the cutting and escaping that a
 * quoted entry needs. All input is built in memory, so no file is read.
 */
#include "make/word_list_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/code_points.h"

namespace qx {
namespace {

using Words = std::vector<std::string>;
using P = WordListProblem;

// An entry over the most letters, which the problem counts.
P tooLong(int line, const std::string& typed, int letters) {
  P p;
  // The rows for other problems leave the letter count at its default; only this kind needs one,
  // hence a helper instead of a braced value.
  p.kind = P::tooLong;
  p.line = line;
  p.typed = typed;
  p.letters = letters;
  return p;
}

// n different words on one line, between commas.
std::string distinct(int n) {
  std::string text;
  // The last two letters are the digits of i in base 26: 0 gives "aaa", 27 gives "abb" and 149
  // gives "aft". The words stay different and within a to z as long as n is at most 676.
  for (int i = 0; i < n; ++i)
    text += std::string{'a', static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)} + ", ";
  // The text ends in a separator, so whatever a caller appends starts an entry of its own.
  return text;
}

// A row with a problem is checked for that alone. A row with neither words nor a problem is the
// one of 150 entries, where only the number is compared.
struct Case {
  const char* what;
  std::string bytes;
  Words words;                             // the grid's letters, when the list is good
  Words shown;                             // as the list shows them; empty: the same as `words`
  std::optional<WordListProblem> problem;  // else the first problem
};

TEST(WordListFile, EntriesGiveTheGridsLettersAndTheListsTextOrTheFirstProblem) {
  // One letter over the limit of 40. With a digit added it breaks two rules at once, which shows
  // which of them is reported.
  const std::string long41(41, 'a');
  const Case cases[] = {
      {"line ends, commas and semicolons separate",
       "cat, dog;bird\nmouse\nhorse",
       {"CAT", "DOG", "BIRD", "MOUSE", "HORSE"},
       {},
       {}},
      {"one line without them is split at blanks and tabs",
       "lion tiger\tbear\n",
       {"LION", "TIGER", "BEAR"},
       {},
       {}},
      {"so is one line among notes and blank lines",
       "# big cats\n\n lion  tiger \r\n\n",
       {"LION", "TIGER"},
       {},
       {}},
      {"runs of separators, CR LF ends, no end at the last line",
       " ,cat,, \r\n\r\n  dog \r\n",
       {"CAT", "DOG"},
       {},
       {}},
      {"a phrase on a line of its own keeps its blank",
       "New York\nlos   angeles\nRome",
       {"NEWYORK", "LOSANGELES", "ROME"},
       {"NEW YORK", "LOS ANGELES", "ROME"},
       {}},
      {"hyphens, apostrophes and full stops belong to the entry",
       "Winston-Salem, O'Hare, O\u2019Neill, St. Louis",
       {"WINSTONSALEM", "OHARE", "ONEILL", "STLOUIS"},
       {"WINSTON-SALEM", "O'HARE", "O\u2019NEILL", "ST. LOUIS"},
       {}},
      {"letters with marks fold to their base letters",
       "caf\u00e9, Jalape\u00f1o; \u00fcber, Stra\u00dfe, \u00c6sop, \u0153uvre, \u0141\u00f3d\u017a",
       {"CAFE", "JALAPENO", "UBER", "STRASSE", "AESOP", "OEUVRE", "LODZ"},
       {"CAF\u00c9", "JALAPE\u00d1O", "\u00dcBER", "STRA\u00dfE", "\u00c6SOP", "\u0152UVRE",
        "\u0141\u00d3D\u0179"},
       {}},
      {"any letter case comes out in capitals", "HardDisk, diskette", {"HARDDISK", "DISKETTE"}, {}, {}},
      {"a duplicate in another case or spelling is left out",
       "New York\nNEWYORK\ncafe\ncaf\u00e9",
       {"NEWYORK", "CAFE"},
       {"NEW YORK", "CAFE"},
       {}},
      {"note lines, also indented, are skipped",
       "# animals\ncat\n   # more\ndog #1",
       {},
       {},
       P{P::notLetters, 4, "dog #1"}},
      {"a byte order mark at the start is not part of the first word",
       "\xEF\xBB\xBF"
       "cat",
       {"CAT"},
       {},
       {}},
      {"another sign is refused, named as typed",
       "cat\n\ncaf\u00e9 & bar, dog",
       {},
       {},
       P{P::notLetters, 3, "caf\u00e9 & bar"}},
      {"digits are no letters", "r2d2", {}, {}, P{P::notLetters, 1, "r2d2"}},
      {"marks alone are no entry", "cat, - , dog", {}, {}, P{P::notLetters, 1, "-"}},
      {"bytes that are not UTF-8", "cat, caf\xE9", {}, {}, P{P::notLetters, 1, "caf\xE9"}},
      {"a letter of no script a grid holds",
       "cat, \u65e5\u672c",
       {},
       {},
       P{P::notLetters, 1, "\u65e5\u672c"}},
      {"a word of 40 letters is fine", std::string(40, 'b'), {std::string(40, 'B')}, {}, {}},
      {"an entry over 40 letters, counted without its blanks",
       "# long\nok\n" + std::string(20, 'a') + " " + std::string(21, 'a'),
       {},
       {},
       tooLong(3, std::string(20, 'a') + " " + std::string(21, 'a'), 41)},
      {"letters are checked before the length", long41 + "1", {}, {}, P{P::notLetters, 1, long41 + "1"}},
      {"150 words are the most", distinct(150), {}, {}, {}},
      {"the 151st word is one too many", distinct(150) + "\n\nz", {}, {}, P{P::tooMany, 3, "z"}},
      {"an empty file", "", {}, {}, P{}},
      {"only notes and separators", "# none\n , \n\t\n", {}, {}, P{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WordListFile got = parseWordList(c.bytes);
    if (c.problem) {
      ASSERT_TRUE(got.problem);
      EXPECT_EQ(*got.problem, *c.problem);
    } else {
      ASSERT_FALSE(got.problem) << got.problem->typed;
      // Writing out 150 expected words would add nothing, so the count stands for them.
      if (c.words.empty()) {
        EXPECT_EQ(got.words.size(), 150u);
        continue;
      }
      EXPECT_EQ(got.words, test::codePointWords(c.words));
      // An empty `shown` means that the list shows the same text as the grid's letters, as for
      // plain words without marks or blanks.
      EXPECT_EQ(got.shown, c.shown.empty() ? c.words : c.shown);
    }
  }
}

TEST(WordListFile, NamesTheFoldedEntriesAndTheDuplicatesWithTheirLines) {
  const WordListFile got = parseWordList("Caf\u00e9\nNew York\nnew-york\nCAFE\nStra\u00dfe\n");
  // Only entries whose marked letters were replaced are named. "New York" merely loses its blank
  // and is not among them.
  EXPECT_EQ(got.folded, (Words{"CAF\u00c9", "STRA\u00dfE"}));
  EXPECT_EQ(got.duplicates,
            (std::vector<DuplicateEntry>{{"NEW-YORK", "NEW YORK", 3, 2}, {"CAFE", "CAF\u00c9", 4, 1}}));
}

TEST(WordListFile, MessagesNameTheFileTheLineAndTheWordAsTyped) {
  EXPECT_EQ(
      wordListMessage("w.txt", {P::notLetters, 3, "caf\xC3\xA9 & bar"}),
      "w.txt:3: \"caf\xC3\xA9 & bar\" holds no letter, or a character other than letters, blanks, hyphens, "
      "apostrophes and full stops");
  // The quotation stops after 40 characters while the count still gives the full 41.
  EXPECT_EQ(wordListMessage("w.txt", tooLong(2, std::string(41, 'a'), 41)),
            "w.txt:2: \"" + std::string(40, 'a') + "...\" has 41 letters; a word has at most 40");
  EXPECT_EQ(wordListMessage("standard input", {P::tooMany, 9, "z"}),
            "standard input:9: \"z\" is one entry too many; a list holds at most 150 entries");
  // A list without entries has no line to point to, so the message goes straight from the name to
  // the reason.
  EXPECT_EQ(wordListMessage("empty.txt", {}), "empty.txt: no words to place");
}

// A file of one long run of junk: the message quotes the start of it, not
// four bytes of message for each byte of the file.
TEST(WordListFile, ALongWordIsQuotedCutWithAnEllipsis) {
  // A mebibyte of NUL bytes without a separator or a line end, and thus a single entry.
  const std::string nul(1 << 20, '\0');
  const WordListFile junk = parseWordList(nul);
  ASSERT_TRUE(junk.problem);
  std::string escaped;
  // Each NUL is written as four characters. The cut counts the 40 bytes quoted, not the 160
  // characters they become.
  for (int i = 0; i < 40; ++i) escaped += "\\x00";
  EXPECT_EQ(wordListMessage("w.txt", *junk.problem),
            "w.txt:1: \"" + escaped +
                "...\" holds no letter, or a character other than letters, blanks, hyphens, "
                "apostrophes and full stops");
  EXPECT_EQ(wordListMessage("w.txt", tooLong(1, std::string(41, 'a'), 41)),
            "w.txt:1: \"" + std::string(40, 'a') + "...\" has 41 letters; a word has at most 40");
}

TEST(WordListFile, ACutCountsCharactersAndNeverSplitsOne) {
  // `most` is the limit in characters of the source text. The dots come on top of it and appear
  // only if something was left out.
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
  // The first two bytes after "caf" form a whole letter and stay. The later C3 has no continuation
  // byte and FF never occurs in UTF-8, so both are escaped as bytes. 7F is valid but is a control
  // character, DEL.
  EXPECT_EQ(printableText("caf\xC3\xA9 \xC3 \xFF\x7F"), "caf\xC3\xA9 \\xC3 \\xFF\\x7F");
  // Marks that would turn or hide what follows them on the line: U+202E,
  // U+200F, U+200B, U+2066 and a C1 control (U+009B, a terminal's CSI).
  EXPECT_EQ(printableText("cat\u202Etac"), "cat\\u202Etac");
  EXPECT_EQ(printableText("\u200Fdog\u200B\u2066"), "\\u200Fdog\\u200B\\u2066");
  EXPECT_EQ(printableText("a\u009B2Jb"), "a\\u009B2Jb");
  EXPECT_EQ(printableText("\u2019\u00E9"), "\u2019\u00E9");  // a right quote and a marked letter stay
}

}  // namespace
}  // namespace qx
