#include "platform/printer_device.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_names.h"
#include "platform/failure.h"
#include "platform/mask_match.h"

namespace qx {

PrinterDevice::PrinterDevice(RealFiles& files) : files_(files) {}

bool PrinterDevice::isSpoolerName(std::string_view device) {
  std::string name;
  for (char c : device) name += dosUpper(c);
  if (!name.empty() && name.back() == ':') name.pop_back();
  return name == "LPT1" || name == "LPT2" || name == "LPT3" || name == "PRN";
}

void PrinterDevice::open(const std::string& device) {
  files_.closeFile(file_);
  spooling_ = isSpoolerName(device);
  copy_.clear();
  unfinished_ = {};
  if (!spooling_)
    file_ = files_.openFile(resolveDosName(files_.os(), device), O_WRONLY | O_CREAT | O_TRUNC, 0666);
}

void PrinterDevice::send(const std::string& bytes) {
  if (spooling_) {
    copy_ += bytes;
    return;
  }
  const size_t skipped = unfinished_.pending && unfinished_.bytes == bytes ? unfinished_.sent : 0;
  unfinished_ = {};
  size_t written = 0;
  try {
    files_.writeTo(file_, std::string_view(bytes).substr(skipped), &written);
  } catch (const PlatformError&) {
    unfinished_ = {true, bytes, skipped + written};
    throw;
  }
}

void PrinterDevice::close() {
  if (spooling_) {
    handToSpooler();
    spooling_ = false;
    copy_.clear();
  } else {
    files_.closeFile(file_);
  }
}

void PrinterDevice::handToSpooler() {
  int toSpooler[2];
  if (pipe2(toSpooler, O_CLOEXEC) != 0) throw PlatformError{err::DeviceFault};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toSpooler[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // The spooler runs with the ordinary signal settings, whatever the
  // terminal has changed for itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, ordinary;
  sigemptyset(&none);
  sigemptyset(&ordinary);
  for (int number : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP}) sigaddset(&ordinary, number);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &ordinary);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  char program[] = "lp", option[] = "-o", raw[] = "raw";
  char* arguments[] = {program, option, raw, nullptr};
  pid_t spooler;
  int started = posix_spawnp(&spooler, program, &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(toSpooler[0]);
  if (started != 0) {
    ::close(toSpooler[1]);
    throw PlatformError{err::DeviceUnavailable};
  }

  // A spooler that stops reading early has failed; its exit tells how.
  bool handedOver = writeFully(files_.os(), toSpooler[1], copy_);
  ::close(toSpooler[1]);
  int status = 0;
  while (waitpid(spooler, &status, 0) < 0) {
    if (errno != EINTR) throw PlatformError{err::DeviceFault};
  }
  if (!handedOver || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw PlatformError{err::DeviceFault};
}

}  // namespace qx
