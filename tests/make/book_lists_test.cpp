/*
 * Checks how the word lists of a book are read, either from one CSV of themes or from a word file
 * for each list, and the table of difficulties the lists refer to. Both readers return a
 * BookListsRead, which holds the lists or a problem whose text names the source and, where one
 * applies, the line. The tests compare those texts whole, so any change of wording in the readers
 * has to be made here too.
 */
#include "make/book_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx {
namespace {

using Words = std::vector<engine::Word>;

// The part of a BookList that the CSV test compares; duplicates are left out and have a test of
// their own.
struct Theme {
  std::string title;
  Difficulty difficulty;
  Words words;
};

std::vector<Theme> themesOf(const BookListsRead& read) {
  std::vector<Theme> themes;
  for (const BookList& l : read.lists) themes.push_back({l.title, l.difficulty, l.words.words});
  return themes;
}

// The comparison of two vectors of Theme finds this by argument-dependent lookup, so it has to
// stay in Theme's namespace.
bool operator==(const Theme& a, const Theme& b) {
  return a.title == b.title && a.difficulty == b.difficulty && a.words == b.words;
}

TEST(BookCsv, EachThemeIsOnePuzzleInTheOrderThemesFirstAppear) {
  // A heading, a byte order mark, CR LF line ends, notes and blank lines;
  // quoted fields with commas and quotes in them; a theme's rows apart and
  // in another letter case; difficulties in any case, or none.
  const std::string csv =
      "\xEF\xBB\xBFTheme,Word,Difficulty\r\n"
      "Animals,lion,easy\r\n"
      "  # a note\r\n"
      "\r\n"
      "\"Fruit, Dried\",fig\r\n"
      "animals, tiger ,\r\n"
      "\"Fruit, Dried\",\"prune\",hard\n"
      "Space,  \"new moon\"  ,EXPERT\n"
      "\"The \"\"Big\"\" Cats\",puma\n"
      "Animals,bear";
  // Medium is only the fallback, used here for The "Big" Cats, which names no difficulty in any
  // row. Fruit, Dried has none in its first row but becomes hard through its second, and Animals
  // stays easy although its later rows leave the field empty or out.
  const BookListsRead read = parseBookCsv(csv, "book.csv", Difficulty::medium);
  // The message is evaluated only when the assertion fails, which is when the problem holds a
  // value to dereference.
  ASSERT_FALSE(read.problem) << *read.problem;
  const std::vector<Theme> themes = {
      {"Animals", Difficulty::easy, {U"LION", U"TIGER", U"BEAR"}},
      {"Fruit, Dried", Difficulty::hard, {U"FIG", U"PRUNE"}},
      {"Space", Difficulty::expert, {U"NEWMOON"}},
      {"The \"Big\" Cats", Difficulty::medium, {U"PUMA"}},
  };
  EXPECT_EQ(themesOf(read), themes);
}

TEST(BookCsv, ABadRowIsRefusedWithItsLine) {
  struct Case {
    std::string csv, message;
  };
  const Case cases[] = {
      {"Animals,lion\nAnimals\n",
       "book.csv:2: a row is theme,word or theme,word,difficulty; this one has 1 field"},
      {"Animals,lion,easy,extra\n",
       "book.csv:1: a row is theme,word or theme,word,difficulty; this one has 4 fields"},
      {"Animals,lion\n,tiger\n", "book.csv:2: the theme is empty"},
      {"# note\nAnimals,  \n", "book.csv:2: the word is empty"},
      {"Animals,lion,easiest\n",
       "book.csv:1: the difficulty \"easiest\" is none of easy, medium, hard, expert"},
      {"Animals,lion,easy\nanimals,tiger\nAnimals,bear,hard\n",
       "book.csv:3: the theme Animals is easy on line 1 and hard here"},
      {"Animals,\"lion\n", "book.csv:1: a quote is not closed"},
      {"Food,\"salt, pepper\"\n",
       "book.csv:1: the word \"salt, pepper\" holds a comma or a semicolon: a row holds one word"},
      {"Animals,lion\n\nAnimals,ti9er\n",
       "book.csv:3: \"ti9er\" holds no letter, or a character other than letters, blanks, hyphens, "
       "apostrophes and "
       "full stops"},
      {"Animals,lion\nAnimals," + std::string(41, 'a') + "\n",
       "book.csv:2: \"" + std::string(40, 'a') + "...\" has 41 letters; a word has at most 40"},
      {"theme,word\n# nothing else\n", "book.csv: no rows of theme and word"},
      {"Tea,chai\nCaf\xC3\xA9 \xE2\x82\xAC,latte\n",
       "book.csv:2: the title \"Caf\xC3\xA9 \xE2\x82\xAC\" holds a character the sheets cannot show"},
      {std::string(61, 'T') + ",word\n",
       "book.csv:1: the title \"" + std::string(40, 'T') + "...\" is longer than 60 characters"},
  };
  for (const Case& c : cases) {
    const BookListsRead read = parseBookCsv(c.csv, "book.csv", Difficulty::medium);
    ASSERT_TRUE(read.problem) << c.csv;
    EXPECT_EQ(*read.problem, c.message) << c.csv;
    EXPECT_TRUE(read.lists.empty()) << c.csv;  // none of the themes before the fault
  }
}

TEST(BookCsv, ADuplicateNamesTheCsvLinesOfBothWords) {
  const BookListsRead read =
      parseBookCsv("Pets,cat\nFish,cod\nPets,dog\nPets,Cat\n", "b.csv", Difficulty::easy);
  // A duplicate is reported beside the lists and does not refuse the file.
  ASSERT_FALSE(read.problem);
  ASSERT_EQ(read.lists.size(), 2u);
  ASSERT_EQ(read.lists[0].words.duplicates.size(), 1u);
  EXPECT_EQ(read.lists[0].words.duplicates[0], (DuplicateEntry{"CAT", "CAT", 4, 1}));
}

TEST(BookWordFile, TheTitleIsTheFirstNoteLineElseTheFilesName) {
  struct Case {
    std::string bytes, fileName, title;
  };
  // A leading number is dropped from a file name only with a separator after it and something left
  // over: 03_big_cats gives "big cats", while 2cats and 2024 stay whole. A note counts as the
  // title only if it comes before the words.
  const Case cases[] = {
      {"# Animals of Africa\nlion, zebra\n", "01-animals.txt", "Animals of Africa"},
      {"#\tSea life  \ncod\n", "x.txt", "Sea life"},
      {"lion, zebra\n# a note later\n", "03_big_cats.txt", "big cats"},
      {"lion\n", "12 Cats.TXT", "Cats"},
      {"lion\n", "7.Cats.txt", "Cats"},
      {"lion\n", "2024.txt", "2024"},
      {"lion\n", "2cats.txt", "2cats"},
  };
  for (const Case& c : cases) {
    // The last argument is the name used in messages; the title is made from the file name without
    // the directory.
    const BookListsRead read = bookListOfFile(c.bytes, c.fileName, Difficulty::hard, "dir/" + c.fileName);
    ASSERT_FALSE(read.problem) << *read.problem;
    ASSERT_EQ(read.lists.size(), 1u);
    EXPECT_EQ(read.lists[0].title, c.title) << c.fileName;
    EXPECT_EQ(read.lists[0].difficulty, Difficulty::hard);
  }
  struct Bad {
    std::string bytes, fileName, problem;
  };
  // A bad title taken from a note is reported with its line, but one taken from the file name has
  // no line to give.
  const Bad bad[] = {
      {"lion\nti9er\n", "cats.txt",
       "dir/cats.txt:2: \"ti9er\" holds no letter, or a character other than letters, blanks, hyphens, "
       "apostrophes "
       "and full stops"},
      {"# " + std::string(61, 'C') + "\nlion\n", "cats.txt",
       "dir/cats.txt:1: the title \"" + std::string(40, 'C') + "...\" is longer than 60 characters"},
      {"lion\n", "\xE2\x82\xAC.txt",
       "dir/\xE2\x82\xAC.txt: the title \"\xE2\x82\xAC\" holds a character the sheets cannot show"},
  };
  for (const Bad& b : bad) {
    const BookListsRead read = bookListOfFile(b.bytes, b.fileName, Difficulty::easy, "dir/" + b.fileName);
    ASSERT_TRUE(read.problem) << b.fileName;
    EXPECT_EQ(*read.problem, b.problem);
  }
}

TEST(Difficulty, EachChapterRunsMoreWaysOrInALargerGridThanTheOneBefore) {
  const auto levels = difficultyLevels();
  ASSERT_EQ(levels.size(), 4u);
  for (size_t i = 1; i < levels.size(); ++i) {
    // The level may stay the same from one difficulty to the next, but the least side has to grow
    // each time.
    EXPECT_GE(levels[i].level, levels[i - 1].level);
    EXPECT_GT(levels[i].leastSide, levels[i - 1].leastSide);
  }
  EXPECT_EQ(difficultyNamed("HaRd"), Difficulty::hard);
  // A name has to match as a whole, so a longer word that begins with "hard" gives no difficulty.
  EXPECT_EQ(difficultyNamed("harder"), std::nullopt);
  EXPECT_EQ(difficultyNames(), "easy, medium, hard, expert");
}

}  // namespace
}  // namespace qx
