// How a puzzle's sheets are set: the paper, the letter case, the lines
// around the grid.
#pragma once

namespace qx {

enum class Paper { A4, Letter };

// A paper alone gives the sheet as the program prints it.
struct SheetOptions {
  Paper paper = Paper::A4;
  bool lowercase = false;  // the grid, the word list and the key in lowercase
  bool nameLine = false;   // "Name ____  Date ____" under the title
  bool hint = true;        // the lines under the word list: which ways words run, where the first word is
  bool keySeed = false;    // the key names the seed that made the puzzle, as a class set's keys do

  SheetOptions() = default;
  SheetOptions(Paper p) : paper(p) {}  // NOLINT: a paper is a sheet of the usual options
};

}  // namespace qx
