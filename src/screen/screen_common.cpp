#include "screen/screen_common.h"

#include "screen/rounding.h"
#include "state/text.h"

namespace qx {

namespace {
constexpr char kProgramName[] = "Qx_Grid.Exe";
constexpr uint8_t kRuleChar = 196;
}  // namespace

void ScreenHeader(ProgramState& s) {
  Console& c = s.console;
  c.setColour(s.highlightColour, 0);
  c.write("  " + s.puzzleTitle);
  c.setColour(7, 0);
  c.moveToColumn(centreColumn(11));
  c.write(std::string(kProgramName) + " " + s.versionDate);
  c.setColour(s.highlightColour, 0);
  std::string date = s.clock.dateText();
  c.moveToColumn(79 - static_cast<int>(date.size()));
  c.write(date);
  c.endLine();
  c.setColour(7, 0);
  c.moveToColumn(centreColumn(static_cast<int>(s.authorTag.size())));
  c.write(s.authorTag);
  c.endLine();
  c.write(std::string(80, static_cast<char>(kRuleChar)));
  c.endLine();
}

void HeaderScreen(ProgramState& s) {
  s.console.clear();
  ScreenHeader(s);
  s.console.endLine();
}

void BoxFrame(ProgramState& s) {
  Console& c = s.console;
  const auto& f = s.frameChars;  // TL, TR, horizontal, vertical, BL, BR
  std::string horizontal;
  for (int i = 0; i < 78; ++i) horizontal += f[2];
  c.locate(1, 1);
  c.write(f[0] + horizontal + f[1]);
  for (int row = 2; row <= 24; ++row) {
    c.locate(row, 1);
    c.write(f[3]);
    c.locate(row, 80);
    c.write(f[3]);
  }
  c.locate(25, 1);
  c.write(f[4] + horizontal + f[5]);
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
