// The word lists of a puzzle book, one for each puzzle, with its title
// and its chapter's difficulty: from the word files of a folder, or from
// one CSV file of theme and word rows. Pure functions of the bytes read.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "make/word_list_file.h"

namespace qx {

// A chapter of the book: the ways its words run (a level of --level) and
// the least side of its grids.
enum class Difficulty { easy, medium, hard, expert };
struct DifficultyLevel {
  Difficulty difficulty;
  std::string_view name;     // as it is given: "easy"
  std::string_view chapter;  // as the contents head the chapter: "Easy"
  int level;
  int leastSide;
};

// Every difficulty, easiest first: the order of the book's chapters.
std::span<const DifficultyLevel> difficultyLevels();
const DifficultyLevel& difficultyLevel(Difficulty d);
// A difficulty by its name, in any letter case.
std::optional<Difficulty> difficultyNamed(std::string_view name);
// "easy, medium, hard, expert", for messages and the help.
std::string difficultyNames();

// A book holds at most this many puzzles; its CSV file at most this many bytes.
inline constexpr int kMostBookPuzzles = 1000;
inline constexpr uint64_t kMostBookCsvBytes = 16 << 20;
// A puzzle's title has at most this many characters.
inline constexpr size_t kMostBookTitleCharacters = 60;

struct BookList {
  std::string title;  // UTF-8
  Difficulty difficulty = Difficulty::medium;
  WordListFile words;  // its problem, if any, is the reader's
};

// The lists read, or the first problem met, worded with its file and line
// ("book.csv:7: ...").
struct BookListsRead {
  std::vector<BookList> lists;
  std::optional<std::string> problem;
};

// A CSV of rows `theme,word` or `theme,word,difficulty` (fields may be
// quoted, with "" for a quote inside; blanks around a field are left out).
// Each theme is one puzzle, in the order themes first appear; a row
// without a difficulty takes its theme's earlier one, else `fallback`. A
// first row "theme,word[,difficulty]" is a heading; blank lines and lines
// starting with "#" are skipped. `source` names the file in messages.
// The words are read with `rule`.
BookListsRead parseBookCsv(std::string_view bytes, const std::string& source, Difficulty fallback,
                           LettersRule rule = LettersRule::fold);

// One word file of a folder as a list: its title from its first line where
// that is a note ("# Animals of Africa"), else from the file's name
// (`fileName`, without its extension; a leading number that orders the
// files, with the blank, "-", "_" or "." after it, left out; "_" read as a
// blank).
BookListsRead bookListOfFile(std::string_view bytes, const std::string& fileName, Difficulty difficulty,
                             const std::string& source, LettersRule rule = LettersRule::fold);

}  // namespace qx
