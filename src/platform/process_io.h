// What a command-line run needs of its process besides files: the standard
// streams, whether standard error is a terminal, the environment, and a
// seed from the clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

class ProcessIo {
 public:
  virtual ~ProcessIo() = default;
  // All of standard input, or what came before a caught signal interrupted
  // the reading. More than mostBytes is error 7, found while reading, so an
  // endless input ends too. Throws PlatformError.
  virtual std::string readStandardInput(uint64_t mostBytes) = 0;
  // Throws PlatformError when the bytes cannot go out (a closed pipe, a
  // full disk).
  virtual void writeStandardOutput(std::string_view bytes) = 0;
  // Failures are ignored: there is nowhere left to report them.
  virtual void writeStandardError(std::string_view bytes) = 0;
  virtual bool standardErrorIsTerminal() = 0;
  virtual std::optional<std::string> environment(const char* name) = 0;
  // A seed that differs from run to run.
  virtual uint32_t clockSeed() = 0;
};

class SystemProcessIo : public ProcessIo {
 public:
  std::string readStandardInput(uint64_t mostBytes) override;
  void writeStandardOutput(std::string_view bytes) override;
  void writeStandardError(std::string_view bytes) override;
  bool standardErrorIsTerminal() override;
  std::optional<std::string> environment(const char* name) override;
  uint32_t clockSeed() override;
};

}  // namespace qx
