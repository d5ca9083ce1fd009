// The one program-wide record: every setting, text, list and flag, grouped
// by the subsystem that owns it. Routines read and leave their results here.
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
#include "state/state_types.h"

namespace qx {

// A cell of the grid that holds no letter yet.
inline constexpr uint8_t emptyCellMark = engine::kEmptyCell;
// The name by which the header, the search status and the printed copies
// name the program.
inline constexpr std::string_view kProgramName = "Qx_Grid.Exe";
// The longest title the header and the printed page are laid out for.
inline constexpr int kMostTitleLength = 39;

struct ProgramState {
  ProgramState(Console& console, Files& files, PrinterPort& printer, Clock& clock, Random& random)
      : console(console), files(files), printer(printer), clock(clock), random(random), guard(console) {}

  // Platform services.
  Console& console;      // the screen model and the keyboard
  Files& files;          // the puzzle and printer definition files, the listing
  PrinterPort& printer;  // the device of one printed copy
  Clock& clock;          // the date and the seconds since midnight
  Random& random;        // the one generator, seeded at start-up
  ErrorGuard guard;      // runs failing steps under the error handler

  // Start-up and main menu.
  std::string versionDate;                // shown after the program name in the header
  int16_t highlightColour = 0;            // titles, key letters and values
  int16_t warningColour = 0;              // warnings, errors, insert mode
  int16_t menuColumn = 0;                 // column of the menus' key letters
  std::string tenSpaces;                  // erases the tail of a longer earlier status text
  std::string authorTag;                  // unscrambled tag shown in the header
  std::array<std::string, 6> frameChars;  // corners, lines: TL, TR, horizontal, vertical, BL, BR
  std::string menuTitle;                  // title of the main menu
  std::string menuChoice;                 // last key read by the main menu
  std::string puzzleTitle;                // shown in every header and printed
  int16_t fillPercent = 0;                // share of the grid area the words should fill
  bool inFileMenu = false;                // the file menu runs, so Abort returns there
  int builtInPosition = 0;                // reading position in the built-in list

  // Field editor contract.
  int16_t fieldRow = 0;          // row of the field's first character
  int16_t fieldCol = 0;          // column of the field's first character
  int16_t fieldMaxLen = 0;       // most characters; 0 = no limit
  bool fieldUpperCase = false;   // a-z typed are stored as A-Z
  bool fieldDigitsOnly = false;  // only 0-9 accepted
  std::string fieldText;         // initial text in, final text out
  int16_t fieldCursor = 0;       // 1-based cursor position, kept across edits
  bool fieldChanged = false;     // final text differs from the initial text
  bool fieldNavMode = false;     // navigation keys end the edit
  std::string fieldNavKey;       // navigation key that ended the edit, or empty
  std::string editMode;          // "I" insert or "O" overtype, kept across edits
  int16_t fieldTabStop = 0;      // middle tab stop; 0 until the first edit

  // Word list.
  std::string storedWords;          // committed words, each followed by one blank
  std::string workingWords;         // the copy a screen works on
  int16_t wordCount = 0;            // number of words
  TextArray WordList{1};            // slots 1 to wordCount; 0 and wordCount + 1 empty
  std::string currentWord;          // word taken out, tested or put back
  int16_t takeIndex = 0;            // word number TakeWord returns
  bool takeRemoves = false;         // TakeWord also removes the word
  int16_t takeStart = 0;            // where the word last taken began
  int16_t editSlot = 0;             // slot of the word list screen's field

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
  std::string definePrinterKey;               // last key of the Define Printer view
  std::string printerFieldChoice;             // digit chosen in edit mode
  std::string codeBuffer;                     // code string shown or being entered
  int16_t copyCount = 0;                      // copies asked for
  int16_t printLineWidth = 0;                 // characters per printed line
  int16_t gridIndent = 0;                     // blanks before each printed grid row

  // Puzzle files.
  std::string fileMenuTitle;     // "File Menu"
  std::string fileMenuChoice;    // key read last in the file menu
  std::string directoryMask;     // mask of the directory listing
  std::string fileName;          // current puzzle file name
  std::string newFileName;       // answer typed last; empty asks to abort
  bool fileNameOk = false;       // every character of newFileName is allowed
  std::string allowedFileChars;  // characters allowed in a file name
};

}  // namespace qx
