#include "app/prompts.h"

#include <string>

#include "editor/field_editor.h"
#include "screen/screen_common.h"

namespace qx {

namespace {

// Clears the screen, draws the header and writes the question; the field
// starts where the question ends.
void askQuestion(ProgramState& s, const std::string& question) {
  Console& c = s.console;
  HeaderScreen(s);
  c.write(question);
  s.fieldRow = static_cast<int16_t>(c.row());
  s.fieldCol = static_cast<int16_t>(c.col());
}

}  // namespace

void TitlePrompt(ProgramState& s) {
  askQuestion(s, "What is puzzle the title ");
  s.fieldMaxLen = 39;
  s.fieldUpperCase = false;
  s.fieldText = s.puzzleTitle;
  FieldEditor(s);
  s.puzzleTitle = s.fieldText;
}

void FillPercentPrompt(ProgramState& s) {
  askQuestion(s, "What is the percentage of the area that you desire to be filled ");
  s.fieldMaxLen = 3;
  s.editMode.assign(1, 'O');  // overtype; assigning "O" trips a false -Wrestrict in GCC 12 under ASan
  s.fieldDigitsOnly = true;
  s.fieldText = std::to_string(s.fillPercent);
  FieldEditor(s);
  // At most three digits, so the value always fits.
  s.fillPercent = s.fieldText.empty() ? 0 : static_cast<int16_t>(std::stoi(s.fieldText));
  s.fieldDigitsOnly = false;
}

}  // namespace qx
