/*
 * Draws the menu screen, reads one key at a time and runs the command it names, until Q closes the
 * files and ends the loop. The screen is drawn anew on each pass, so the word count, fill
 * percentage and grid size beside the labels show what the last command left in ProgramState,
 * which the commands share. A puzzle is made in one order, for M and for the demonstration alike:
 * words sorted, grid sized, then placements searched. Commands run inside s.guard, while Q is
 * handled in the loop and has no case in DispatchCommand.
 */
#include "app/main_menu.h"

#include "app/prompts.h"
#include "files/file_menu.h"
#include "printing/print_puzzle.h"
#include "printing/printer_definition.h"
#include "puzzle/grid_sizing.h"
#include "puzzle/placement_search.h"
#include "puzzle/puzzle_display.h"
#include "screen/rounding.h"
#include "screen/screen_common.h"
#include "words/remove_contained_words.h"
#include "words/sort_words.h"
#include "words/word_list.h"
#include "words/word_list_editor.h"

namespace qx {

namespace {

constexpr char kMainMenuTitle[] = "Main Menu";
constexpr char kQuitChoice[] = "Q";

// Puts the cursor at column 2 of the row and writes the key letter at the
// menu column in the highlight colour; the label follows in 7 on 0.
void commandRow(ProgramState& s, int row, char letter, const std::string& label) {
  Console& c = s.console;
  c.locate(row, 2);
  c.setColour(s.highlightColour, 0);
  c.moveToColumn(kMenuColumn);
  c.write(std::string(1, letter));
  c.setNormalColour();
  c.write(label);
}

void value(ProgramState& s, const std::string& text) {
  s.console.setColour(s.highlightColour, 0);
  s.console.write(text);
  s.console.setNormalColour();
}

void drawMainMenu(ProgramState& s) {
  Console& c = s.console;
  c.clear();
  c.endLine();
  ScreenHeader(s);
  BoxFrame(s);
  c.locate(6, 2);
  c.setColour(s.highlightColour, 0);
  // sizeof counts the closing null as well, so 1 comes off: the title's array of 10 gives a width
  // of 9.
  c.moveToColumn(centreColumn(static_cast<int>(sizeof kMainMenuTitle - 1)));
  c.write(kMainMenuTitle);
  c.setNormalColour();

  commandRow(s, 8, 'A', " - Area Desired Filled  (");
  value(s, " " + std::to_string(s.fillPercent) + "%");
  c.write(")");
  commandRow(s, 9, 'D', " - Demonstration");
  commandRow(s, 10, 'E', " - Enter/Edit Words  (");
  value(s, integerText(s.wordCount));
  c.write(")");
  commandRow(s, 11, 'F', " - File");
  commandRow(s, 12, 'M', " - Make Puzzle");
  commandRow(s, 13, 'P', " - Print");
  commandRow(s, 14, 'R', " - Removed Duplicate Words");
  c.endLine();
  commandRow(s, 15, 'S', " - Show Puzzle  (");
  value(s, integerText(s.gridRows));
  c.write("x");
  value(s, integerText(s.gridCols));
  c.write(")");
  commandRow(s, 16, 'T', " - Title Puzzle");
  commandRow(s, 17, 'Q', " - Quit  (Exit Qx_Grid)");
}

void noWordsToPlace(ProgramState& s) {
  Console& c = s.console;
  c.endLine();
  c.locate(c.row() + 2, 4);
  c.setColour(s.warningColour, 0);
  c.write("No Words to Place");
  c.locate(c.row() + 2, 4);
  c.setColour(s.highlightColour, 0);
  c.write("Press any key to continue");
  c.setNormalColour();
  WaitForKey(s);
}

// With no words the notice is shown and the function returns before any stage runs, so the puzzle
// already in s is left as it was.
void makePuzzle(ProgramState& s) {
  if (s.wordCount == 0) {
    noWordsToPlace(s);
    return;
  }
  SortWords(s);
  GridSizing(s);
  PlacementSearch(s);
}

void showPuzzle(ProgramState& s) {
  Console& c = s.console;
  c.clear();
  PuzzleDisplay(s);
  c.endLine();
  c.write("Press any key to continue");
  c.endLine();
  WaitForKey(s);
}

// The first two steps rework a local copy of storedWords; SplitWords then gets the result together
// with s.
void removeDuplicateWords(ProgramState& s) {
  std::string words = s.storedWords;
  NormalizeWords(s, words);
  RemoveContainedWords(s, words);
  SplitWords(s, words);
}

// The list is edited as a copy of the committed words: the editor commits
// it when the user leaves.
void enterEditWords(ProgramState& s) {
  std::string words = s.storedWords;
  WordListEditor(s, words);
}

}  // namespace

void MakeDemonstrationPuzzle(ProgramState& s) {
  ReadBuiltInTitle(s);
  LoadBuiltInWords(s);
  SortWords(s);
  // Has to stand before GridSizing, which sizes the grid by it. The user's earlier percentage is
  // not put back here, so the menu's A row shows the demonstration's value afterwards.
  s.fillPercent = 80;
  GridSizing(s);
  PlacementSearch(s);
}

void Demonstration(ProgramState& s) {
  MakeDemonstrationPuzzle(s);
  LoadPrinterDefinition(s);
  PrintPuzzle(s);
  // Set last: when building or printing ends in an exception, such as AbortToMenu, this line is
  // not reached.
  s.fileName = "DEMO.PUZ";
}

void DispatchCommand(ProgramState& s, const std::string& choice) {
  if (choice.size() != 1) return;  // extended keys are no commands
  switch (choice[0]) {
    case 'A': FillPercentPrompt(s); break;
    case 'D': Demonstration(s); break;
    case 'E': enterEditWords(s); break;
    case 'F': FileMenu(s); break;
    case 'M': makePuzzle(s); break;
    case 'P':
      LoadPrinterDefinition(s);
      PrintPuzzle(s);
      break;
    case 'R': removeDuplicateWords(s); break;
    case 'S': showPuzzle(s); break;
    case 'T': TitlePrompt(s); break;
    default: break;
  }
}

void MainMenu(ProgramState& s) {
  for (;;) {
    drawMainMenu(s);
    const std::string choice = ReadKeyUpperCased(s);
    if (choice == kQuitChoice) {
      s.files.closeAll();
      s.console.clear();
      return;
    }
    // The lambda holds s and choice by reference, and choice lives for this pass of the loop
    // alone, so the command must be finished when guard.command returns.
    s.guard.command([&s, &choice] { DispatchCommand(s, choice); });
  }
}

}  // namespace qx
