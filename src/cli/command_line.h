// The command line: `make` a puzzle from a word-list file, `export` a stored
// one, as the program's puzzle file and as sheets (PDF, SVG, text, JSON).
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/process_io.h"
#include "web/serve_options.h"

namespace qx {

namespace exit_status {
inline constexpr int made = 0;
inline constexpr int notMade = 1;     // Not Possible, or stopped by an interrupt
inline constexpr int badUse = 2;      // bad options or values, a bad word list, a damaged puzzle file
inline constexpr int fileFailed = 3;  // a file that cannot be read or written
}  // namespace exit_status

// What `serve` runs once its options are checked: the server itself, or
// the program that holds it. Throws web::ServeFailure.
using ServeProgram = std::function<void(const web::ServeOptions& options, ProcessIo& io)>;

// The files, the process's standard streams, the flag an interrupt sets to
// stop the run, and the server.
struct CliServices {
  Files& files;
  ProcessIo& io;
  const std::atomic<bool>& interrupt;
  ServeProgram serve;
};

// Runs one command line (the arguments after the program's name) and gives
// the exit status. Messages go to standard error, each on a line of its own
// starting "qx_grid: ".
int RunCommandLine(const std::vector<std::string>& args, CliServices& services);

}  // namespace qx
