/*
 * Writes the error number on row 24 and takes keys until one is A or R; the row is blanked before
 * either way out is taken.
 */
#include "app/error_handler.h"

#include "screen/screen_common.h"

namespace qx {

void ErrorHandler(ProgramState& s, int code) {
  Console& c = s.console;
  c.locate(24, 1);
  c.setColour(s.warningColour, 0);
  c.write("ERROR -");
  c.writeInteger(code);
  c.setNormalColour();
  c.write("   Press <A> to Abort or <R> to Retry");
  std::string k = " ";
  while (k != "A" && k != "R") k = ReadKeyUpperCased(s);
  c.locate(24, 1);
  c.setNormalColour();
  c.writeBlanks(kScreenCols);
  if (k == "A") throw AbortToMenu{};
}

}  // namespace qx
