#include "files/file_menu.h"

#include "files/directory_listing.h"
#include "files/file_name.h"
#include "files/puzzle_file.h"
#include "screen/rounding.h"
#include "screen/screen_common.h"

namespace qx {

namespace {

constexpr char kFileMenuTitle[] = "File Menu";
constexpr char kExitChoice[] = "E";

// The key letter at the menu column in the highlight colour, then its label.
void item(ProgramState& s, const std::string& letter, const std::string& label) {
  Console& c = s.console;
  c.moveToColumn(kMenuColumn);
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
  c.moveToColumn(centreColumn(static_cast<int>(sizeof kFileMenuTitle - 1)));
  c.write(kFileMenuTitle);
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

// The key read, upper-cased; Esc, Ctrl+C and Ctrl+A leave like E.
std::string readChoice(ProgramState& s) {
  const std::string k = ReadKeyUpperCased(s);
  if (k == key::Esc || k == key::CtrlC || k == key::CtrlA) return kExitChoice;
  return k;
}

void actOnChoice(ProgramState& s, const std::string& choice) {
  if (choice == "D")
    DirectoryListing(s);
  else if (choice == "F")
    AskFileName(s);
  else if (choice == "S")
    SavePuzzle(s);
  else if (choice == "R")
    RetrievePuzzle(s);
}

void fileMenuLoop(ProgramState& s) {
  for (;;) {
    s.files.closeAll();
    drawFileMenu(s);
    const std::string choice = readChoice(s);
    if (choice == kExitChoice) return;
    // Failures outside a guarded step are shown here too, so that Abort
    // comes back to this menu and Retry runs the action again.
    s.guard.command([&s, &choice] { actOnChoice(s, choice); });
  }
}

}  // namespace

void FileMenu(ProgramState& s) {
  for (;;) {
    try {
      fileMenuLoop(s);
      return;
    } catch (const AbortToMenu&) {
      // The error handler's Abort while the menu runs: start it again from
      // its entry. Outside it the abort goes on to the main menu entry.
    }
  }
}

}  // namespace qx
