/*
 * Draws the parts that several screens share on the state's console, and reads keys from it.
 * ScreenHeader writes from wherever the cursor stands, so HeaderScreen clears first, while
 * BoxFrame places each piece by row and column. The key readers all go through ReadKeyWaiting.
 */
#include "screen/screen_common.h"

#include "screen/rounding.h"
#include "state/text.h"

namespace qx {

namespace {
constexpr uint8_t kRuleChar = 196;
// Shown after the program name in the header.
constexpr char kVersionDate[] = "(4/7/91)";
}  // namespace

void ScreenHeader(ProgramState& s) {
  Console& c = s.console;
  c.setColour(s.highlightColour, 0);
  c.write("  " + s.puzzleTitle);
  c.setNormalColour();
  // Only the name is centred, not the date after it: its 11 characters give (80 - 11) / 2 = 34.5,
  // which rounds to the even 34.
  c.moveToColumn(centreColumn(static_cast<int>(kProgramName.size())));
  c.write(std::string(kProgramName) + " " + kVersionDate);
  c.setColour(s.highlightColour, 0);
  std::string date = s.clock.dateText();
  c.moveToColumn(kScreenCols - 1 - static_cast<int>(date.size()));
  c.write(date);
  c.endLine();
  c.setNormalColour();
  c.moveToColumn(centreColumn(static_cast<int>(s.authorTag.size())));
  c.write(s.authorTag);
  c.endLine();
  c.write(std::string(kScreenCols, static_cast<char>(kRuleChar)));
  c.endLine();
}

void HeaderScreen(ProgramState& s) {
  s.console.clear();
  ScreenHeader(s);
  s.console.endLine();
}

void BoxFrame(ProgramState& s) {
  Console& c = s.console;
  const auto& f = kFrameChars;  // TL, TR, horizontal, vertical, BL, BR
  std::string horizontal;
  // Columns 2 to 79 make 78 pieces, which with the two corners fill the 80 columns.
  for (int i = 2; i < kScreenCols; ++i) horizontal += f[2];
  c.locate(1, 1);
  c.write(std::string(f[0]) + horizontal + std::string(f[1]));
  for (int row = 2; row < kScreenRows; ++row) {
    c.locate(row, 1);
    c.write(f[3]);
    c.locate(row, kScreenCols);
    c.write(f[3]);
  }
  c.locate(kScreenRows, 1);
  c.write(std::string(f[4]) + horizontal + std::string(f[5]));
}

std::string ReadKeyWaiting(ProgramState& s) {
  std::string k;
  while (k.empty()) k = s.console.waitKey();
  return k;
}

std::string ReadKeyUpperCased(ProgramState& s) {
  std::string k = ReadKeyWaiting(s);
  return k.size() == 1 ? upperCased(k) : k;
}

void WaitForKey(ProgramState& s) { ReadKeyWaiting(s); }

}  // namespace qx
