#include "platform/process_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/error_numbers.h"
#include "platform/failure.h"
#include "platform/os_calls.h"

namespace qx {

std::string SystemProcessIo::readStandardInput(uint64_t mostBytes) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    // Not the retrying read of the file layer: a signal that was caught
    // (an interrupt) ends the reading, so a user typing words can stop.
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno == EINTR)) return bytes;
    if (n < 0) throwErrno(err::DeviceIoError);
    if (bytes.size() + static_cast<size_t>(n) > mostBytes) throw PlatformError{err::OutOfMemory};
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

void SystemProcessIo::writeStandardOutput(std::string_view bytes) {
  if (!writeFully(systemCalls(), STDOUT_FILENO, bytes)) throwErrno(err::DeviceIoError);
}

void SystemProcessIo::writeStandardError(std::string_view bytes) {
  writeFully(systemCalls(), STDERR_FILENO, bytes);
}

bool SystemProcessIo::standardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

std::optional<std::string> SystemProcessIo::environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

uint32_t SystemProcessIo::clockSeed() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // Seconds and nanoseconds mixed, so runs in the same second differ.
  const uint64_t mixed = static_cast<uint64_t>(now.tv_sec) * 1000003u ^ static_cast<uint64_t>(now.tv_nsec);
  return static_cast<uint32_t>(mixed ^ (mixed >> 32));
}

}  // namespace qx
