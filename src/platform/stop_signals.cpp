/*
 * Turns SIGINT and SIGTERM into a byte in a pipe that wait() polls. The byte is never read out, so
 * a stop that comes before wait() is not lost, and later waits return at once too.
 */
#include "platform/stop_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>

#include "platform/ending_signals.h"
#include "platform/error_numbers.h"
#include "platform/failure.h"

namespace qx {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

struct sigaction previous[std::size(kStopSignals)];
bool caught[std::size(kStopSignals)];

// A signal writes a byte that the waiting thread reads: the one thing a
// handler may safely do to wake a thread.
int wakeRead = -1, wakeWrite = -1;

void onStopSignal(int) {
  // write may change errno, which the interrupted code could be about to test.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeWrite, &byte, 1);
  errno = saved;
}

}  // namespace

StopSignals::StopSignals() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throwErrno(err::TooManyFiles);
  wakeRead = fds[0];
  wakeWrite = fds[1];
  for (size_t i = 0; i < std::size(kStopSignals); ++i)
    caught[i] = catchUnlessIgnored(kStopSignals[i], onStopSignal, SA_RESTART, previous[i]);
}

StopSignals::~StopSignals() {
  // The previous handling returns before the pipe closes, because the handler writes to that pipe.
  for (size_t i = 0; i < std::size(kStopSignals); ++i)
    if (caught[i]) sigaction(kStopSignals[i], &previous[i], nullptr);
  ::close(wakeRead);
  ::close(wakeWrite);
  wakeRead = wakeWrite = -1;
}

void StopSignals::wait() {
  // A caught signal can interrupt poll even with SA_RESTART; the retry then finds the byte.
  pollfd wake{wakeRead, POLLIN, 0};
  while (::poll(&wake, 1, -1) < 0 && errno == EINTR) {
  }
}

void StopSignals::wake() { onStopSignal(0); }

void endProcessNow(int status) {
  std::fflush(stdout);
  ::_exit(status);
}

}  // namespace qx
