// A command-line run on fakes: words and outputs in memory files, the
// standard streams and the environment in memory.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "platform/failure.h"
#include "platform/interrupt_signals.h"
#include "support/fakes.h"

namespace qx::test {

class FakeProcessIo : public ProcessIo {
 public:
  std::string input, out, err;
  bool errIsTerminal = false;
  std::map<std::string, std::string> env;
  uint32_t seedFromClock = 4242;
  int outputFails = 0;  // error number of a failing standard output; 0 for none

  // Keeps to its bound as the real standard input does.
  std::string readStandardInput(uint64_t mostBytes) override {
    if (input.size() > mostBytes) throw PlatformError{err::OutOfMemory};
    return input;
  }
  void writeStandardOutput(std::string_view bytes) override {
    if (outputFails != 0) throw PlatformError{outputFails};
    out += bytes;
  }
  void writeStandardError(std::string_view bytes) override { err += bytes; }
  bool standardErrorIsTerminal() override { return errIsTerminal; }
  std::optional<std::string> environment(const char* name) override {
    const auto found = env.find(name);
    if (found == env.end()) return std::nullopt;
    return found->second;
  }
  uint32_t clockSeed() override { return seedFromClock; }
};

struct CliRun {
  InterruptSignals signals;
  MemoryFiles files;
  FakeProcessIo io;
  CliServices services{files, io, signals.interruptFlag(), {}};

  // Runs one command line, standard output and error emptied first.
  int run(const std::vector<std::string>& args) {
    io.out.clear();
    io.err.clear();
    return RunCommandLine(args, services);
  }
};

// The demonstration's 32 words, as a teacher would type them into a file.
inline const char kDemonstrationWordFile[] =
    "# Computer Terms\n"
    "computer, Diskette, HardDisk, Keyboard, CPU, Video, Memory, Clock,\n"
    "Byte, DOS, Basic, TurnKey, Application, Monitor, Pascal, Floppy,\n"
    "Variable, Drive, Language, Execute, Program, interface, Hardware, Software,\n"
    "serial, printer, screen, mouse, cobol, fortran, compiler, linker\n";

}  // namespace qx::test
