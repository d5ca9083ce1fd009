#include "platform/printer_device.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <string_view>

#include "platform/clock.h"
#include "platform/dos_names.h"
#include "platform/ending_signals.h"
#include "platform/failure.h"
#include "platform/mask_match.h"
#include "platform/running_child.h"

namespace qx {

namespace {

// A started spooler and the write end of its input, ended, reaped and
// closed however the hand-over ends: a spooler that neither reads nor exits
// within the time limit is killed and the copy fails with a device
// timeout. The signal handlers know it meanwhile, so a program ended from
// outside ends it too.
class Spooler {
 public:
  Spooler(OsCalls& os, pid_t pid, int input, std::chrono::milliseconds limit)
      : os_(os), pid_(pid), input_(input), limit_(limit) {
    setRunningChild(pid);
  }
  ~Spooler() {
    closeInput();
    if (pid_ > 0) end();
    clearRunningChild();
  }
  Spooler(const Spooler&) = delete;
  Spooler& operator=(const Spooler&) = delete;

  // Writes the copy into the spooler's input and closes it; false when the
  // spooler stopped reading (its exit tells why).
  bool take(std::string_view copy) {
    const int flags = fcntl(input_, F_GETFL);
    bool taken = flags >= 0 && fcntl(input_, F_SETFL, flags | O_NONBLOCK) == 0;
    while (taken && !copy.empty()) {
      const ssize_t n = os_.write(input_, copy.data(), copy.size());
      if (n > 0) {
        copy.remove_prefix(static_cast<size_t>(n));
      } else if (n < 0 && errno == EAGAIN) {
        pollfd room{input_, POLLOUT, 0};
        const int ready = poll(&room, 1, static_cast<int>(limit_.count()));
        if (ready == 0) timeOut();
        taken = ready > 0 || errno == EINTR;
      } else {
        taken = false;  // EPIPE: it has gone
      }
    }
    closeInput();
    return taken;
  }

  // The spooler's exit status, once it has ended within the time limit.
  int waitForEnd() {
    const int64_t deadline = steadyMilliseconds() + limit_.count();
    for (;;) {
      int status = 0;
      const pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        pid_ = 0;
        return status;
      }
      if (done < 0 && errno != EINTR) {
        pid_ = 0;
        throw PlatformError{err::DeviceFault};
      }
      if (steadyMilliseconds() >= deadline) timeOut();
      const timespec pause{0, 10 * 1000 * 1000};
      nanosleep(&pause, nullptr);
    }
  }

 private:
  [[noreturn]] void timeOut() {
    end();
    throw PlatformError{err::DeviceTimeout};
  }
  void end() {
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = 0;
  }
  void closeInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }

  OsCalls& os_;
  pid_t pid_;
  int input_;
  std::chrono::milliseconds limit_;
};

}  // namespace

PrinterDevice::PrinterDevice(RealFiles& files, std::chrono::milliseconds spoolerTimeLimit)
    : files_(files), spoolerTimeLimit_(spoolerTimeLimit) {}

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
  if (!spooling_) file_ = files_.openForWriting(resolveDosName(files_.os(), device));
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
  // terminal has changed for itself and the program ignores (SIGXFSZ).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, ordinary;
  sigemptyset(&none);
  sigemptyset(&ordinary);
  for (int number : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGXFSZ})
    sigaddset(&ordinary, number);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &ordinary);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  char program[] = "lp", option[] = "-o", raw[] = "raw";
  char* arguments[] = {program, option, raw, nullptr};
  pid_t spooler;
  // Ending signals wait until the spooler is recorded, so that a signal
  // that ends the program always finds the spooler to end with it.
  sigset_t ending, before;
  sigemptyset(&ending);
  for (int number : kEndingSignals) sigaddset(&ending, number);
  pthread_sigmask(SIG_BLOCK, &ending, &before);
  int started = posix_spawnp(&spooler, program, &actions, &attributes, arguments, environ);
  if (started == 0) setRunningChild(spooler);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(toSpooler[0]);
  if (started != 0) {
    ::close(toSpooler[1]);
    throw PlatformError{err::DeviceUnavailable};
  }

  Spooler running(files_.os(), spooler, toSpooler[1], spoolerTimeLimit_);
  // A spooler that stops reading early has failed; its exit tells how.
  const bool handedOver = running.take(copy_);
  const int status = running.waitForEnd();
  if (!handedOver || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw PlatformError{err::DeviceFault};
}

}  // namespace qx
