// qx_grid: the word-search puzzle maker on a real terminal, or, given
// arguments, its command line. Built a second time as qx_grid-serve, the
// command line with the web server and without the interactive program:
// the HTTP library, and the libraries it brings, are loaded only by the
// program that serves, so no other run pays for them, and the server holds
// neither the terminal nor the screens.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "platform/ending_signals.h"
#include "platform/interrupt_signals.h"
#include "platform/process_io.h"
#include "platform/real_files.h"
#ifdef QX_SERVES
#include "web/server.h"
#else
#include "app/startup.h"
#include "cli/puzzle_pdf_sheets.h"
#include "platform/clock.h"
#include "platform/printer_device.h"
#include "platform/program_image.h"
#include "platform/terminal.h"
#include "state/program_state.h"
#endif

namespace {

int commandLine(const std::vector<std::string>& args) {
  qx::InterruptSignals signals;
  qx::RealFiles files;
  qx::SystemProcessIo io;
#ifdef QX_SERVES
  const qx::ServeProgram serve = qx::web::Serve;
#else
  // The same command line again, in the program that holds the server.
  constexpr char kServingProgram[] = "qx_grid-serve";
  const qx::ServeProgram serve = [&](const qx::web::ServeOptions&, qx::ProcessIo&) {
    const std::string program = qx::programBeside(kServingProgram);
    try {
      qx::runInstead(program, args);
    } catch (const qx::PlatformError& e) {
      throw qx::web::ServeFailure{"cannot start " + program + " (error " + std::to_string(e.code) + ")"};
    }
  };
#endif
  qx::CliServices services{files, io, signals.interruptFlag(), serve};
  return qx::RunCommandLine(args, services);
}

#ifndef QX_SERVES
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

#endif

}  // namespace

int main(int argc, char** argv) {
  qx::ignoreFileSizeSignal();
#ifdef QX_SERVES
  return commandLine(std::vector<std::string>(argv + 1, argv + argc));
#else
  if (argc > 1) return commandLine(std::vector<std::string>(argv + 1, argv + argc));
  try {
    return interactive();
  } catch (const qx::TerminalUnavailable& e) {
    std::fprintf(stderr, "qx_grid: %s\n", e.what());
    return 1;
  }
#endif
}
