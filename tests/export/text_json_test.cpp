// The text sheet and the JSON data of a puzzle.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <tuple>

#include "export/renderers.h"
#include "export_samples.h"
#include "files/puzzle_record.h"
#include "files/puzzle_samples.h"
#include "printing/print_puzzle.h"
#include "support/puzzles.h"

namespace qx {
namespace {

// std::getline drops the line ends, and one at the very end adds no empty line: "a\n\nb\n" gives
// "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

SheetOptions optionsOf(bool lowercase, bool nameLine, bool hint) {
  SheetOptions o;
  o.lowercase = lowercase;
  o.nameLine = nameLine;
  o.hint = hint;
  return o;
}

TEST(RenderText, SheetAndKeyOfASmallPuzzleAsEachOptionSetsThem) {
  // Twenty-seven lines: four of heading, six for each of the entries 0 to 2, then 4 columns and 2
  // rows, the two rows of letters and a last word.
  const PuzzleFileRecord r = readPuzzleFile(
      test::crlfLines({"CATS CAT ", "Cats", "CATS.PUZ", " 2 ", "",    " 0 ", " 0 ",  " 0 ",  " 0 ",
                       " 0 ",       "CATS", "-1 ",      " 1 ", " 1 ", " 1 ", " 2 ",  "CAT",  "-1 ",
                       " 2 ",       " 1 ",  " 1 ",      " 1 ", " 4 ", " 2 ", "CATO", "CATS", "CATS"}));
  struct Case {
    const char* what;
    SheetOptions options;
    engine::DirectionSet directions;
    // `key` holds just what the answer key adds, since the key page is the whole sheet followed by
    // it.
    std::string sheet, key;
  };
  // The file stores CATS before CAT, but the lists come out in alphabetical order. No word covers
  // the O of the first row, so the key shows a dot there.
  const Case cases[] = {
      {"as the program prints it",
       {},
       engine::DirectionSet::all(),
       "Cats\n"
       "\n"
       "C A T O\n"
       "C A T S\n"
       "\n"
       "FIND:\n"
       "CAT    CATS\n"
       "\n"
       "Words run across, down and diagonally, forwards and backwards.\n"
       "To start you off, CATS is across the bottom,\n"
       "from left to right, ending at the right edge.\n",
       "\n"
       "Answer key\n"
       "\n"
       "C A T .\n"
       "C A T S\n"
       "\n"
       "STARTS AT (column, row):\n"
       "CAT (1, 1) \u2192    CATS (1, 2) \u2192\n"},
      {"for young readers, across and down", optionsOf(true, true, true),
       engine::DirectionSet::only({engine::Direction::down, engine::Direction::right}),
       "Cats\n"
       "Name ______________________   Date ____________\n"
       "\n"
       "c a t o\n"
       "c a t s\n"
       "\n"
       "FIND:\n"
       "cat    cats\n"
       "\n"
       "Words run across and down.\n"
       "To start you off, cats is across the bottom,\n"
       "from left to right, ending at the right edge.\n",
       "\n"
       "Answer key\n"
       "\n"
       "c a t .\n"
       "c a t s\n"
       "\n"
       "STARTS AT (column, row):\n"
       "cat (1, 1) \u2192    cats (1, 2) \u2192\n"},
      {"without the hint", optionsOf(false, false, false), engine::DirectionSet::all(),
       "Cats\n"
       "\n"
       "C A T O\n"
       "C A T S\n"
       "\n"
       "FIND:\n"
       "CAT    CATS\n",
       "\n"
       "Answer key\n"
       "\n"
       "C A T .\n"
       "C A T S\n"
       "\n"
       "STARTS AT (column, row):\n"
       "CAT (1, 1) \u2192    CATS (1, 2) \u2192\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Puzzle p = puzzleOf(r);
    // Replaces the directions that puzzleOf gives, because the sentence on how the words run is
    // worded from them.
    p.directions = c.directions;
    EXPECT_EQ(renderText(p, false, c.options), c.sheet);
    EXPECT_EQ(renderText(p, true, c.options), c.sheet + c.key);
  }
}

TEST(RenderText, WordsReadDownTheColumnsWithinTheLineWidth) {
  test::TestState t;
  test::makeDemonstration(t, 4242);
  for (const PuzzleFileRecord& r : {test::savedRecordOf(t.s), test::largestRecord()}) {
    const Puzzle p = puzzleOf(r);
    const std::vector<std::string> lines = linesOf(renderText(p, true));
    const auto find = std::find(lines.begin(), lines.end(), "FIND:");
    ASSERT_NE(find, lines.end());
    // The sheet is written line by line but meant to be read down, so the nth word of each line
    // goes to column n and the columns are then joined. Lines "A C" and "B" give the columns A, B
    // and C, read as A B C.
    std::vector<std::vector<std::string>> columns;
    for (auto line = find + 1; line != lines.end() && !line->empty(); ++line) {
      EXPECT_LE(line->size(), 76u) << *line;
      std::istringstream words(*line);
      size_t c = 0;
      for (std::string w; words >> w; ++c) {
        // A column is added when a line first reaches it; a shorter last line leaves the later
        // columns as they are.
        if (columns.size() <= c) columns.resize(c + 1);
        columns[c].push_back(w);
      }
    }
    std::vector<std::string> read;
    for (const auto& column : columns) read.insert(read.end(), column.begin(), column.end());
    std::vector<std::string> listed;
    for (const PlacedEntry& w : listedPlacements(p)) listed.push_back(p.entryOf(w).shown);
    EXPECT_EQ(read, listed);
    // With a single column, reading down and reading across would be the same and the order check
    // would prove nothing about columns.
    EXPECT_GT(columns.size(), 1u);
  }
}

TEST(RenderText, TitleAsUtf8AndNoControlByteButLineEnds) {
  PuzzleFileRecord r = test::largestRecord();
  // The length 7 counts the bytes up to \x0D. The zero byte is appended as a char, since a literal
  // taken as a C string would end at it; the title line expected below shows it as a blank.
  r.puzzleTitle = std::string("Caf\x82 \x01\x0D", 7) + '\0' + "!";
  const std::string text = renderText(puzzleOf(r), true);
  EXPECT_EQ(linesOf(text)[0], "Café ☺♪ !");
  // The cast is needed where char is signed, as the bytes of é and the other UTF-8 letters would
  // otherwise be negative and fail the comparison.
  for (char c : text) EXPECT_TRUE(static_cast<unsigned char>(c) >= 32 || c == '\n') << int(c);
}

// The directions as numbered in the puzzle file, with their JSON names.
struct Direction {
  std::string name;
  int dc, dr;
};
// The order matters: the file counts directions from 1, so number 3 is element 2, "down-right".
// Rows grow downwards, which is why "down" has dr 1 and "up" has -1.
const std::vector<Direction> kDirections = {{"right", 1, 0},      {"down", 0, 1},     {"down-right", 1, 1},
                                            {"up-left", -1, -1},  {"left", -1, 0},    {"up", 0, -1},
                                            {"down-left", -1, 1}, {"up-right", 1, -1}};

TEST(RenderJson, ReadsBackAsTheRecordsGridAndPlacements) {
  test::TestState t;
  test::makeDemonstration(t, 86399);
  PrintOneCopy(t.s);  // saved after printing: the indexes name other words
  const PuzzleFileRecord made = test::savedRecordOf(t.s);
  for (const PuzzleFileRecord& r : {made, test::largestRecord()}) {
    SCOPED_TRACE(r.puzzleTitle);
    const nlohmann::json doc = nlohmann::json::parse(renderJson(puzzleOf(r)));
    EXPECT_EQ(doc["title"], r.puzzleTitle);
    EXPECT_EQ(doc["cols"], r.gridCols);
    EXPECT_EQ(doc["rows"], r.gridRows);
    std::vector<std::string> names;
    for (const Direction& d : kDirections) names.push_back(d.name);
    EXPECT_EQ(doc["directions"], names) << "a stored puzzle's words may run every way";
    // Stops the test before rows are indexed that the document may not have.
    ASSERT_EQ(doc["grid"].size(), static_cast<size_t>(r.gridRows));
    for (int row = 1; row <= r.gridRows; ++row) {
      std::string letters;
      for (int col = 1; col <= r.gridCols; ++col) letters += r.PuzzleGrid.at(col, row);
      // The record counts rows from 1 and the JSON array from 0.
      EXPECT_EQ(doc["grid"][row - 1], letters);
    }

    // Placements come in stack order and the JSON words in alphabetical order, so they are
    // compared as multisets, which also keep two equal entries apart. Word indexes are left out,
    // as printing has changed what they name.
    std::multiset<std::tuple<int, int, std::string>> expected, found;
    for (int level = 1; level <= r.wordCount; ++level) {
      const int d = r.PlacementStack.at(level, stack::direction);
      expected.insert({r.PlacementStack.at(level, stack::startCol),
                       r.PlacementStack.at(level, stack::startRow), kDirections[d - 1].name});
    }
    std::vector<std::string> words;
    for (const auto& w : doc["words"]) {
      const std::string word = w["word"];
      const int col = w["start"]["col"];
      const int row = w["start"]["row"];
      const auto direction = std::find_if(kDirections.begin(), kDirections.end(),
                                          [&](const Direction& d) { return d.name == w["direction"]; });
      // An unknown name would leave the iterator at the end, where it must not be read.
      ASSERT_NE(direction, kDirections.end()) << w["direction"];
      words.push_back(word);
      found.insert({col, row, direction->name});
      const std::vector<std::array<int, 2>> cells = w["cells"];
      ASSERT_EQ(cells.size(), word.size()) << word;
      std::string letters;
      for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // Cells are column and row, one step apart from the start: going "up-left" from (5, 5),
        // the third cell is (3, 3).
        EXPECT_EQ(cells[i], (std::array<int, 2>{col + i * direction->dc, row + i * direction->dr})) << word;
        letters += r.PuzzleGrid.at(cells[i][0], cells[i][1]);
      }
      // The letters were gathered from the record's grid, so this ties the cells listed in the
      // JSON to what is really in the puzzle.
      EXPECT_EQ(letters, word);
    }
    EXPECT_EQ(found, expected);
    std::vector<std::string> listed;
    for (int i = 1; i <= r.wordCount; ++i) listed.push_back(r.WordList[i]);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(words, listed);
  }
}

TEST(RenderJson, GivesTheDirectionsAllowedAndSeveralPuzzlesAsAnArray) {
  Puzzle p = puzzleOf(test::largestRecord());
  p.directions = engine::DirectionSet::only(
      {engine::Direction::right, engine::Direction::down, engine::Direction::upRight});
  // Differs from p in its title alone, which is enough to tell the order of the array's elements.
  Puzzle q = p;
  q.title = "Another";
  const nlohmann::json one = nlohmann::json::parse(renderJson(p));
  EXPECT_EQ(one["directions"], (std::vector<std::string>{"right", "down", "up-right"}));
  const nlohmann::json both = nlohmann::json::parse(renderJson(std::vector<Puzzle>{p, q}));
  ASSERT_TRUE(both.is_array());
  ASSERT_EQ(both.size(), 2u);
  // A puzzle in an array must read exactly as it does when rendered by itself.
  EXPECT_EQ(both[0], one);
  EXPECT_EQ(both[1]["title"], "Another");
}

}  // namespace
}  // namespace qx
