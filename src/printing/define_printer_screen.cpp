/*
 * Shows the printer definition held in the program state and changes it in place, looping until C
 * is pressed. Each turn draws the view afresh; E hands over to EditMode, which sends a digit to
 * the text editor or to ControlCodeEntry, and S saves the record as it then stands. Edits left
 * unsaved still hold for the print run. The double-wide-off codes are joined to the 10 CPI codes
 * after the loop, so saves made during it come before the join.
 */
#include "printing/define_printer_screen.h"

#include <string>
#include <utility>

#include "editor/field_editor.h"
#include "printing/printer_definition.h"
#include "screen/screen_common.h"

namespace qx {

namespace {

constexpr int kLabelColumn = 10;
constexpr int kTextColumn = 36;
constexpr int kCodeColumn = 35;
constexpr int kValueWidth = 45;  // columns 35 to 79

// One row of the view per field, in the order of the edit-mode digits.
struct FieldRow {
  int row;
  const char* label;
  std::string PrinterDefinitionRecord::*field;
};
// Rows must stay digit + 4 and the text fields must come first, since EditMode and drawMainView
// rely on this. The labels place the values: 26 characters from column 10 end just before column
// 36 for text, 25 just before column 35 for codes.
const FieldRow kFieldRows[] = {
    {5, "Printer Name           :  ", &PrinterDefinitionRecord::printerName},
    {6, "Printer Device         :  ", &PrinterDefinitionRecord::printerDevice},
    {7, "10 Characters per Inch : ", &PrinterDefinitionRecord::tenCpiCodes},
    {8, "12 Characters per Inch : ", &PrinterDefinitionRecord::twelveCpiCodes},
    {9, "Double Width Characters: ", &PrinterDefinitionRecord::doubleWideOnCodes},
    {10, "Double Wide Off        : ", &PrinterDefinitionRecord::doubleWideOffCodes},
};
constexpr int kTextFields = 2;

const char* const kHelpLines[] = {
    "This program works with the ACSI printer control codes expressed in base 10",
    "It assumes that the printer is set to the standard line spacing of 6 LPI",
    "The preferred output is double wide 12 CPI or 6 characters per inch",
    "This is the same as the line space & yields equal horiz. & vertical spacing",
};

struct Placed {
  int row;
  int col;
  const char* text;
};
const Placed kCodeEntryHelp[] = {
    {12, 1, "To enter a code:"},
    {13, 5, "1 - Press and HOLD the <Alt> key"},
    {14, 5, "2 - Enter the digits of the first number on the numeric key pad"},
    {15, 5, "3 - Release the <Alt> key"},
    {16, 1, "Repeat steps 1 through 3 for each of the numbers in the code"},
    {18, 1, "After entering all the numbers of the code:"},
    {19, 5, "1 - Press and HOLD the <Ctrl> key"},
    {20, 5, "2 - Press the <B> key two times  (The first will appear as 2, ignore it)"},
    {21, 5, "3 - Release the <Ctrl> key"},
};

void writeAt(ProgramState& s, int row, int col, const std::string& text) {
  s.console.locate(row, col);
  s.console.write(text);
}

void blankRow(ProgramState& s, int row) {
  s.console.locate(row, 1);
  s.console.writeBlanks(kScreenCols);
}

void blankValue(ProgramState& s, int row) {
  s.console.locate(row, kCodeColumn);
  s.console.writeBlanks(kValueWidth);
}

// Each code as an integer, with no line end.
void writeCodes(ProgramState& s, const std::string& codes) {
  // Without the cast, a code above 127 would come out negative where char is signed: 200 as -56.
  for (char code : codes) s.console.writeInteger(static_cast<uint8_t>(code));
}

void drawMainView(ProgramState& s) {
  Console& c = s.console;
  c.setNormalColour();
  c.clear();
  writeAt(s, 2, 1, std::string(33, ' ') + "Define Printer");
  writeAt(s, 4, 5, "Printer control codes:");
  int index = 0;
  for (const FieldRow& f : kFieldRows) {
    writeAt(s, f.row, kLabelColumn, f.label);
    const std::string& value = s.PrinterDefinition.*f.field;
    if (index++ < kTextFields)
      c.write(value);
    else
      ShowCodes(s, value);
  }
  int row = 12;
  for (const char* line : kHelpLines) writeAt(s, row++, 1, line);
  c.locate(17, 5);
  c.write("Press ");
  for (const auto& [letter, text] :
       {std::pair{"C", " to continue, "}, {"E", " to edit, or "}, {"S", " to save"}}) {
    c.setColour(s.highlightColour, 0);
    c.write(letter);
    c.setNormalColour();
    c.write(text);
  }
}

void editTextField(ProgramState& s, int digit) {
  const FieldRow& f = kFieldRows[digit - 1];
  blankValue(s, f.row);
  const FieldDescription field{
      .row = f.row, .col = kTextColumn, .maxLen = digit == 1 ? 45 : 40, .upperCase = digit == 2};
  s.PrinterDefinition.*f.field = EditField(s, field, s.PrinterDefinition.*f.field).text;
}

void editCodeField(ProgramState& s, int digit) {
  const FieldRow& f = kFieldRows[digit - 1];
  s.PrinterDefinition.*f.field = ControlCodeEntry(s, f.row);
}

// The digit key of a field, "1" to "7"; every other key is ignored.
int readFieldDigit(ProgramState& s) {
  for (;;) {
    const std::string k = ReadKeyWaiting(s);
    if (k.size() == 1 && k[0] >= '1' && k[0] <= '7') return k[0] - '0';
  }
}

// Edits fields chosen by their digits until 7 is pressed.
void EditMode(ProgramState& s) {
  Console& c = s.console;
  for (;;) {
    // Each round clears what the last screen left here: the main view's advice or, after a code
    // was entered, the help on rows 12 to 21.
    for (int row = 11; row <= 22; ++row) blankRow(s, row);
    c.setColour(s.highlightColour, 0);
    for (int digit = 1; digit <= 6; ++digit) writeAt(s, digit + 4, 8, std::to_string(digit));
    writeAt(s, 11, 8, "7 Finished editing");
    c.setNormalColour();
    writeAt(s, 12, 5, "Select a field to edit by pressing the number preceeding that field");

    const int digit = readFieldDigit(s);
    if (digit == 7) return;
    if (digit <= kTextFields)
      editTextField(s, digit);
    else
      editCodeField(s, digit);
  }
}

bool endsInTwoCtrlB(const std::string& codes) { return codes.ends_with(key::CtrlB + key::CtrlB); }

}  // namespace

void ShowCodes(ProgramState& s, const std::string& codes) {
  if (codes.empty())
    s.console.write(" Null");
  else
    writeCodes(s, codes);
  s.console.endLine();
}

std::string ControlCodeEntry(ProgramState& s, int row) {
  Console& c = s.console;
  c.setNormalColour();
  blankRow(s, 12);
  for (const Placed& p : kCodeEntryHelp) writeAt(s, p.row, p.col, p.text);

  blankValue(s, row);
  std::string codes;
  // The first Ctrl+B is stored and shown as code 2, and a second directly after it ends the entry,
  // so a sequence with 2, 2 inside cannot be typed.
  while (!endsInTwoCtrlB(codes)) {
    c.locate(row, kCodeColumn);
    writeCodes(s, codes);
    std::string k = ReadKeyWaiting(s);
    // Backspace takes back the last code when there is one; as the first key it is stored as a
    // code itself, as Enter is at any point.
    if (k == key::Backspace && !codes.empty()) {
      codes.pop_back();
      // Fewer codes are written next time, so the old tail must be cleared.
      blankValue(s, row);
    } else {
      codes += k;
    }
  }
  // The loop ends with at least the two closing codes held, so the new length cannot go below 0.
  codes.resize(codes.size() - 2);

  blankValue(s, row);
  c.locate(row, kCodeColumn);
  if (codes.empty()) {
    c.write(" Null");
    c.endLine();
  } else {
    writeCodes(s, codes);
  }
  return codes;
}

void DefinePrinterScreen(ProgramState& s) {
  for (;;) {
    drawMainView(s);
    const std::string k = ReadKeyUpperCased(s);
    if (k == "C") break;
    if (k == "S") SavePrinterDefinition(s);
    if (k == "E") EditMode(s);
  }
  s.console.clear();
  PrinterDefinitionRecord& d = s.PrinterDefinition;
  // PrintOneCopy sends tenCpiCodes before the FIND: list, so the join ends double width there: off
  // code 20 and 10 CPI code 30 become 20, 30. Another run on the same record would put the off
  // codes in front again; LoadPrinterDefinition sets the record before it comes here.
  d.tenCpiCodes = d.doubleWideOffCodes + d.tenCpiCodes;
}

}  // namespace qx
