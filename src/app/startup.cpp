/*
 * Prepares the state, shows the notice and, once RUN is typed, keeps the main menu going until
 * Quit. The state comes first because the notice uses its colours, and the error handler is
 * installed between the notice and the menu. An AbortToMenu from the menu is caught in
 * MainMenuEntry, which closes the files and starts the menu again.
 */
#include "app/startup.h"

#include "app/error_handler.h"
#include "app/main_menu.h"
#include "screen/rounding.h"
#include "screen/screen_common.h"
#include "state/initial_state.h"

namespace qx {

namespace {

const char* const kNoticeLines[] = {
    "Qx_Grid - a word-search puzzle maker",
    "Free to use and to pass on",
    "Provided as it is, without any warranty",
};
constexpr char kNoticeAccept1[] = "Type RUN to accept full responsibility for anything and everything that";
constexpr char kNoticeAccept2[] = "that this program will do. Any other key combination ends the program.";

void writeCentred(ProgramState& s, int row, const std::string& text) {
  s.console.locate(row, centreColumn(static_cast<int>(text.size())));
  s.console.write(text);
}

}  // namespace

bool StartupNotice(ProgramState& s) {
  Console& c = s.console;
  c.clear();
  c.endLine();
  ScreenHeader(s);
  BoxFrame(s);
  c.setColour(s.highlightColour, 0);
  // Rows 11 to 13; the 3 has to match the number of kNoticeLines.
  for (int i = 0; i < 3; ++i) writeCentred(s, 11 + i, kNoticeLines[i]);
  writeCentred(s, 16, kNoticeAccept1);
  writeCentred(s, 17, kNoticeAccept2);
  c.setNormalColour();
  std::string typed;
  const std::string accept = "RUN";
  for (;;) {
    if (typed == accept) return true;
    c.locate(19, 39);
    c.write(typed);
    c.setColour(s.warningColour, 0);
    c.write("_");
    c.setNormalColour();
    // typed holds at most two letters here, as a third has either completed RUN or been refused,
    // so the subtraction cannot go below zero. After R the field reads R__.
    c.write(std::string(2 - typed.size(), '_'));
    typed += ReadKeyUpperCased(s);
    // The keys so far have to be the start of RUN: RU goes on, RX is refused at once.
    if (accept.compare(0, typed.size(), typed) != 0) {
      c.clear();
      return false;
    }
  }
}

void MainMenuEntry(ProgramState& s) {
  for (;;) {
    try {
      s.files.closeAll();
      MainMenu(s);
      return;
    } catch (const AbortToMenu&) {
      // The error handler's Abort outside the file menu: the menu again.
    }
  }
}

void RunProgram(ProgramState& s) {
  InitialiseState(s);
  if (!StartupNotice(s)) return;
  s.guard.install([&s](int code) { ErrorHandler(s, code); });
  MainMenuEntry(s);
}

}  // namespace qx
