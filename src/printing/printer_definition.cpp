/*
 * Moves the printer definition between its file and the program state. Loading puts the warning up
 * first, so it is on the screen while the file is read, then fills the record and enters the
 * Define Printer screen, which in turn calls SavePrinterDefinition. File work runs inside guard
 * steps.
 */
#include "printing/printer_definition.h"

#include "printing/define_printer_screen.h"
#include "printing/printer_definition_file.h"
#include "screen/screen_common.h"

namespace qx {

namespace {

constexpr int kEraseAdviceLine = 5;
const char* const kPrinterWarningScreen[] = {
    "If you get an error at this point, you probably have an invalid",
    "printer definition file.",
    "",
    "Go back to DOS and;",
    "      ERASE QX_GRID.PRT <Enter>",
    "",
    "You will lose any printer definitions you have given however,",
    "you will make the program functional.",
};

void PrinterWarningScreen(ProgramState& s) {
  Console& c = s.console;
  c.setNormalColour();
  c.clear();
  int line = 1;
  for (const char* text : kPrinterWarningScreen) {
    if (line++ == kEraseAdviceLine) c.setColour(s.highlightColour, 0);
    c.write(text);
    c.setNormalColour();
    c.endLine();
  }
}

// The refusal replaces a save whose file would load back different.
void RefuseSave(ProgramState& s, int field) {
  Console& c = s.console;
  // Row 19 lies below the main view's last line, row 17; the redraw after the key clears the
  // message.
  c.locate(19, 1);
  c.setColour(s.warningColour, 0);
  c.write(std::string(printerFieldName(field)) + " cannot be saved: it holds a code the file cannot keep");
  c.setNormalColour();
  WaitForKey(s);
}

}  // namespace

void LoadPrinterDefinition(ProgramState& s) {
  PrinterWarningScreen(s);
  uint64_t length = 0;
  s.guard.step([&] { length = s.files.lengthCreating(kPrinterDefinitionFile); });
  if (length != 0)
    s.guard.step([&] {
      // Parsing sits inside the step too, so a file with too few records fails like a failed read,
      // and the record keeps its old contents.
      s.PrinterDefinition =
          parsePrinterDefinition(s.files.readAll(kPrinterDefinitionFile, kMostPrinterDefinitionBytes));
    });
  else
    s.PrinterDefinition = DefaultPrinterDefinition();
  DefinePrinterScreen(s);
}

void SavePrinterDefinition(ProgramState& s) {
  // Checked before writing, so a refusal leaves the existing file as it was.
  if (int field = unsavableField(s.PrinterDefinition)) {
    RefuseSave(s, field);
    return;
  }
  const std::string bytes = formatPrinterDefinition(s.PrinterDefinition);
  s.guard.step([&] { s.files.writeAll(kPrinterDefinitionFile, bytes); });
}

}  // namespace qx
