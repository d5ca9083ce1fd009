/*
 * Shows the current file name and lets the user replace it. The answer is upper-cased, then
 * checked character by character; s.fileName changes only when the check passes, and the caller
 * gets back what was typed and whether it was refused.
 */
#include "files/file_name.h"

#include "editor/field_editor.h"
#include "screen/screen_common.h"
#include "state/text.h"

namespace qx {

namespace {
// Capitals only, so a name must be upper-cased before the check, as AskFileName does; a blank, *
// or / refuses it.
constexpr char kAllowedFileChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.\\:";
}  // namespace

void WriteFileNameOrNull(ProgramState& s) {
  Console& c = s.console;
  if (s.fileName.empty()) {
    c.write("Null");
    return;
  }
  c.setColour(s.highlightColour, 0);
  c.write(s.fileName);
  c.setNormalColour();
}

bool IsAcceptableFileName(const std::string& name) {
  return !name.empty() && name.find_first_not_of(kAllowedFileChars) == std::string::npos;
}

FileNameAnswer AskFileName(ProgramState& s) {
  Console& c = s.console;
  HeaderScreen(s);
  c.write("The current File Name is: ");
  WriteFileNameOrNull(s);
  c.endLine();
  c.endLine();
  c.write("If you desire to change the current name, enter the new name.");
  c.endLine();
  c.write("If you do NOT desire to change the current file name, just press <Enter>.");
  c.endLine();

  FileNameAnswer answer;
  answer.fieldRow = c.row();
  answer.typed = upperCased(
      EditField(s, {.row = c.row(), .col = c.col(), .maxLen = 80, .upperCase = true}, s.fileName).text);
  // An empty answer is neither accepted nor refused: the old name stays.
  if (answer.typed.empty()) return answer;
  if (IsAcceptableFileName(answer.typed)) {
    s.fileName = answer.typed;
    return answer;
  }
  answer.refused = true;
  // From where the field editor left the cursor (row 25): the line ends
  // scroll, so the message stands on row 23 once it is written.
  c.endLine();
  c.write("The file name is unacceptable");
  c.endLine();
  WaitForKey(s);
  return answer;
}

}  // namespace qx
