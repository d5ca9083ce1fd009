// qx_grid: the word-search puzzle maker on a real terminal, or, given
// arguments, its command line, which also serves the web page.
#include <cstdio>
#include <string>
#include <vector>

#include "app/startup.h"
#include "cli/command_line.h"
#include "cli/puzzle_pdf_sheets.h"
#include "platform/clock.h"
#include "platform/ending_signals.h"
#include "platform/interrupt_signals.h"
#include "platform/printer_device.h"
#include "platform/process_io.h"
#include "platform/real_files.h"
#include "platform/terminal.h"
#include "state/program_state.h"
#include "web/server.h"

namespace {

int commandLine(const std::vector<std::string>& args) {
  qx::InterruptSignals signals;
  qx::RealFiles files;
  qx::SystemProcessIo io;
  const qx::ServeProgram serve = qx::web::Serve;
  qx::CliServices services{files, io, signals.interruptFlag(), serve};
  return qx::RunCommandLine(args, services);
}

int interactive() {
  qx::Terminal terminal;  // restores the terminal on every way out
  qx::RealFiles files;
  qx::PrinterDevice printer(files);
  qx::SystemClock clock;
  qx::SeededRandom random;
  qx::ProgramState s(terminal, files, printer, clock, random);
  const qx::PuzzlePdfSheets pdfSheets;
  s.pdfSheets = &pdfSheets;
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

int main(int argc, char** argv) {
  qx::ignoreFileSizeSignal();
  if (argc > 1) return commandLine(std::vector<std::string>(argv + 1, argv + argc));
  try {
    return interactive();
  } catch (const qx::TerminalUnavailable& e) {
    std::fprintf(stderr, "qx_grid: %s\n", e.what());
    return 1;
  }
}
