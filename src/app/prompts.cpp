#include "app/prompts.h"

#include <string>

#include "editor/field_editor.h"
#include "screen/screen_common.h"

namespace qx {

namespace {

// Clears the screen, draws the header and writes the question; the field
// of the given length starts where the question ends.
FieldDescription askQuestion(ProgramState& s, const std::string& question, int maxLen) {
  Console& c = s.console;
  HeaderScreen(s);
  c.write(question);
  return {.row = c.row(), .col = c.col(), .maxLen = maxLen};
}

}  // namespace

void TitlePrompt(ProgramState& s) {
  const FieldDescription field = askQuestion(s, "What is puzzle the title ", kMostTitleLength);
  s.puzzleTitle = EditField(s, field, s.puzzleTitle).text;
}

void FillPercentPrompt(ProgramState& s) {
  FieldDescription field =
      askQuestion(s, "What is the percentage of the area that you desire to be filled ", 3);
  field.digitsOnly = true;
  s.editMode.assign(1, 'O');  // overtype; assigning "O" trips a false -Wrestrict in GCC 12 under ASan
  const std::string typed = EditField(s, field, std::to_string(s.fillPercent)).text;
  // At most three digits, so the value always fits.
  s.fillPercent = typed.empty() ? 0 : static_cast<int16_t>(std::stoi(typed));
}

}  // namespace qx
