// qx_grid: the word-search puzzle maker on a real terminal.
#include <cstdio>

#include "app/startup.h"
#include "platform/clock.h"
#include "platform/printer_device.h"
#include "platform/real_files.h"
#include "platform/terminal.h"
#include "state/program_state.h"

namespace {

int runOnTerminal() {
  qx::Terminal terminal;  // restores the terminal on every way out
  qx::RealFiles files;
  qx::PrinterDevice printer(files);
  qx::SystemClock clock;
  qx::SeededRandom random;
  qx::ProgramState s(terminal, files, printer, clock, random);
  try {
    qx::RunProgram(s);
  } catch (const qx::PlatformError& e) {
    // Only before the error handler is switched on.
    terminal.restore();
    std::fprintf(stderr, "qx_grid: error %d during start-up\n", e.code);
    return 1;
  }
  terminal.restore();
  return 0;
}

}  // namespace

int main() {
  try {
    return runOnTerminal();
  } catch (const qx::TerminalUnavailable& e) {
    std::fprintf(stderr, "qx_grid: %s\n", e.what());
    return 1;
  }
}
