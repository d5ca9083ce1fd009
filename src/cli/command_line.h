// The command line: `make` a puzzle from a word-list file, `export` a stored
// one, as the program's puzzle file and as sheets (PDF, SVG, text, JSON).
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/process_io.h"

namespace qx {

namespace exit_status {
inline constexpr int made = 0;
inline constexpr int notMade = 1;     // Not Possible, or stopped by an interrupt
inline constexpr int badUse = 2;      // bad options or values, a bad word list, a damaged puzzle file
inline constexpr int fileFailed = 3;  // a file that cannot be read or written
}  // namespace exit_status

// The files, the process's standard streams, and the flag an interrupt sets
// to stop the run.
struct CliServices {
  Files& files;
  ProcessIo& io;
  const std::atomic<bool>& interrupt;
};

// Runs one command line (the arguments after the program's name) and gives
// the exit status. Messages go to standard error, each on a line of its own
// starting "qx_grid: ".
int RunCommandLine(const std::vector<std::string>& args, CliServices& services);

}  // namespace qx
