#include "files/file_menu.h"

#include "files/directory_listing.h"
#include "files/file_name.h"
#include "files/puzzle_file.h"
#include "screen/rounding.h"
#include "screen/screen_common.h"

namespace qx {

namespace {

// The key letter at the menu column in the highlight colour, then its label.
void item(ProgramState& s, const std::string& letter, const std::string& label) {
  Console& c = s.console;
  c.moveToColumn(s.menuColumn);
  c.setColour(s.highlightColour, 0);
  c.write(letter);
  c.setNormalColour();
  c.write(label);
}

void drawFileMenu(ProgramState& s) {
  Console& c = s.console;
  c.clear();
  c.locate(2, 1);
  ScreenHeader(s);
  c.endLine();
  c.setColour(s.highlightColour, 0);
  c.moveToColumn(centreColumn(static_cast<int>(s.fileMenuTitle.size())));
  c.write(s.fileMenuTitle);
  c.setNormalColour();
  c.endLine();
  c.endLine();
  item(s, "D", " - Directory");
  item(s, "F", " - File Name");
  c.moveToColumn(38);
  c.write("(Currently: ");
  WriteFileNameOrNull(s);
  c.write(")");
  item(s, "S", " - Save");
  item(s, "R", " - Retrieve");
  item(s, "E", " - Exit (Back to Main Menu)");
  BoxFrame(s);
}

void readChoice(ProgramState& s) {
  s.fileMenuChoice.clear();
  s.fileMenuChoice = ReadKeyUpperCased(s);
  const std::string& k = s.fileMenuChoice;
  if (k == key::Esc || k == key::CtrlC || k == key::CtrlA) s.fileMenuChoice = "E";
}

void actOnChoice(ProgramState& s) {
  if (s.fileMenuChoice == "D")
    DirectoryListing(s);
  else if (s.fileMenuChoice == "F")
    AskFileName(s);
  else if (s.fileMenuChoice == "S")
    SavePuzzle(s);
  else if (s.fileMenuChoice == "R")
    RetrievePuzzle(s);
}

void fileMenuLoop(ProgramState& s) {
  for (;;) {
    if (s.fileMenuChoice == "E") {
      s.inFileMenu = false;
      return;
    }
    s.files.closeAll();
    drawFileMenu(s);
    readChoice(s);
    // Failures outside a guarded step are shown here too, so that Abort
    // comes back to this menu and Retry runs the action again.
    s.guard.command([&s] { actOnChoice(s); });
  }
}

}  // namespace

void FileMenu(ProgramState& s) {
  for (;;) {
    s.fileMenuTitle = "File Menu";
    s.inFileMenu = true;
    s.fileMenuChoice.clear();
    try {
      fileMenuLoop(s);
      return;
    } catch (const AbortToMenu&) {
      // The error handler's Abort: start the menu again from its entry.
    }
  }
}

}  // namespace qx
