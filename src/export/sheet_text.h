// The texts every rendering of a puzzle sheet shares.
#pragma once

#include <string>
#include <vector>

#include "engine/letter_index.h"
#include "export/renderers.h"

namespace qx {

// A grid's letters as UTF-8 for a sheet, a cell outside a shape as a blank.
std::string sheetLetters(const engine::Word& letters);

// A grid letter as the sheet shows it: as UTF-8, and in lowercase where
// asked.
std::string shownLetter(engine::Letter letter, bool lowercase);

// A word as listed (UTF-8), in lowercase where asked (a Greek word's last
// sigma as ς).
std::string shownText(const std::string& utf8, bool lowercase);

// The name of direction d (1 to 8, as the placers number them), as the data
// and the answer key give it: "right", "down", "down-right", "up-left",
// "left", "up", "down-left", "up-right".
std::string directionName(int d);

// Which ways the words run, in one sentence for the solver: "Words run
// across and down." Directions as the placers number them, in any order.
std::string directionsSentence(const std::vector<int>& directions);

// What stands under the word list, in paragraphs of the lines a full page
// gives them: which ways the words run, then "To start you off, WORD is
// across the bottom," and "from left to right, ending at the right edge."
// (nothing when the options leave the hint out); then, for a hidden
// message, that the letters left over spell it, an empty line, and a blank
// for each of its letters to write it on.
using Paragraph = std::vector<std::string>;
std::vector<Paragraph> paragraphsUnderWords(const Puzzle& p, const SheetOptions& options);

// What stands under the key's list: the hidden message, if any.
std::vector<Paragraph> paragraphsUnderKey(const Puzzle& p, const SheetOptions& options);

// The blanks of a message's letters: one for each letter, joined by
// no-break spaces within a word, the words three blanks apart, punctuation
// shown where it stands ("___ ___ ___   ___ ___ !").
std::string messageBlanks(const HiddenMessage& message);

// The no-break space that joins the blanks of one word.
inline constexpr char kNoBreakSpace[] = "\u00A0";

// The line under the title for the solver's name and the date.
inline constexpr char kNameLine[] = "Name ______________________   Date ____________";

// The arrow that points the way direction d runs: "→", "↘", ...
std::string directionArrow(int d);

// The heading of the answer key's list, and one entry of it: the word, the
// column and row of its first letter, and the way it runs, as
// "CPU (3, 12) ↘".
inline constexpr char kKeyListHeading[] = "STARTS AT (column, row):";
std::string keyEntry(const Puzzle& p, const PlacedEntry& placed, bool lowercase);

// The word list laid out in `columns` columns, read down each column: the
// number of lines it takes, and the line and column of word i (from 0).
struct WordColumns {
  int columns;
  int lines;
  WordColumns(int words, int columnsWanted);
  int lineOf(int i) const { return i % lines; }
  int columnOf(int i) const { return i / lines; }
};

}  // namespace qx
