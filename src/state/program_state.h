// The one program-wide record of what the program remembers from one screen
// to the next, grouped by the subsystem that owns it. What only passes from
// one routine to the next is a parameter or a return value.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/grid.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "state/pdf_sheets.h"
#include "state/state_types.h"

namespace qx {

// A cell of the grid that holds no letter yet: the full block, as the
// code page writes engine::kEmptyCell.
inline constexpr uint8_t emptyCellMark = 219;
// The name by which the header, the search status and the printed copies
// name the program.
inline constexpr std::string_view kProgramName = "Qx_Grid.Exe";
// The double-line frame of the screens and the grid: top-left, top-right,
// horizontal, vertical, bottom-left, bottom-right.
inline constexpr std::array<std::string_view, 6> kFrameChars = {"\xC9", "\xBB", "\xCD",
                                                                "\xBA", "\xC8", "\xBC"};
// Written after a status text to erase the tail of a longer earlier one.
inline constexpr std::string_view kTenSpaces = "          ";

struct ProgramState {
  ProgramState(Console& console, Files& files, PrinterPort& printer, Clock& clock, Random& random)
      : console(console), files(files), printer(printer), clock(clock), random(random), guard(console) {}

  // Platform services.
  Console& console;      // the screen model and the keyboard
  Files& files;          // the puzzle and printer definition files, the listing, a .PDF device
  PrinterPort& printer;  // the device of one printed copy
  Clock& clock;          // the date, the seconds since midnight and since the epoch
  Random& random;        // the one generator, seeded at start-up
  ErrorGuard guard;      // runs failing steps under the error handler

  // Start-up and main menu.
  int16_t highlightColour = 0;  // titles, key letters and values
  int16_t warningColour = 0;    // warnings, errors, insert mode
  std::string authorTag;        // unscrambled tag shown in the header
  std::string puzzleTitle;      // shown in every header and printed
  int16_t fillPercent = 0;      // share of the grid area the words should fill

  // Field editor: what one edit leaves for the next.
  int16_t fieldCursor = 0;   // 1-based cursor position, kept across edits
  std::string editMode;      // "I" insert or "O" overtype, kept across edits
  int16_t fieldTabStop = 0;  // middle tab stop; 0 until the first edit

  // Word list.
  std::string storedWords;  // committed words, each followed by one blank
  int16_t wordCount = 0;    // number of words
  TextArray WordList{1};    // slots 1 to wordCount; 0 and wordCount + 1 empty
  int16_t editSlot = 0;     // slot of the word list screen's field, kept between visits

  // Puzzle construction.
  int16_t gridCols = 0;                // grid width, 1 to 19 once sized
  int16_t gridRows = 0;                // grid height
  PuzzleGridArray PuzzleGrid;          // cells (column, row) from 1
  PlacementStackArray PlacementStack;  // one row per level
  IntArray PlacedFlags;                // -1 while word i stands in the grid
  std::string firstWordText;           // the word placed first, for the printed hint
  int16_t backtrackMark = 0;           // where the next search over this list starts backtracking

  // Printing.
  PrinterDefinitionRecord PrinterDefinition;  // the six settings loaded for printing
  const PdfSheets* pdfSheets = nullptr;       // draws the sheets for a .PDF device

  // Puzzle files.
  std::string directoryMask;  // mask of the directory listing, offered again next time
  std::string fileName;       // current puzzle file name
};

}  // namespace qx
