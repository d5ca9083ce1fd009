#include "platform/os_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <memory>

namespace qx {

int OsCalls::open(const std::string& path, int flags, mode_t mode) {
  int fd;
  do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

ssize_t OsCalls::read(int fd, char* data, size_t size) {
  ssize_t n;
  do n = ::read(fd, data, size);
  while (n < 0 && errno == EINTR);
  return n;
}

ssize_t OsCalls::write(int fd, const char* data, size_t size) {
  // SIGPIPE is held back during the write; one raised by it (which may come
  // with a short count as well as with EPIPE) is taken off the pending set
  // again, so the failure shows only as EPIPE.
  sigset_t pipeOnly, previous, pending;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  sigpending(&pending);
  bool pendingBefore = sigismember(&pending, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
  ssize_t n;
  do n = ::write(fd, data, size);
  while (n < 0 && errno == EINTR);
  int saved = errno;
  sigpending(&pending);
  if (!pendingBefore && sigismember(&pending, SIGPIPE)) {
    const timespec noWait{0, 0};
    sigtimedwait(&pipeOnly, nullptr, &noWait);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = saved;
  return n;
}

int OsCalls::fsync(int fd) { return ::fsync(fd); }

// Not repeated on EINTR: the descriptor is released either way.
int OsCalls::close(int fd) { return ::close(fd); }

int OsCalls::fstat(int fd, struct stat& info) { return ::fstat(fd, &info); }

int OsCalls::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int OsCalls::fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int OsCalls::stat(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info); }

int OsCalls::lstat(const std::string& path, struct stat& info) { return ::lstat(path.c_str(), &info); }

int OsCalls::readlink(const std::string& path, std::string& target) {
  char buffer[PATH_MAX];
  ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
  if (n < 0) return -1;
  if (static_cast<size_t>(n) == sizeof buffer) {
    errno = ENAMETOOLONG;
    return -1;
  }
  target.assign(buffer, static_cast<size_t>(n));
  return 0;
}

int OsCalls::rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}

int OsCalls::unlink(const std::string& path) { return ::unlink(path.c_str()); }

bool OsCalls::processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

int OsCalls::readDirectory(const std::string& path, std::vector<std::string>& names) {
  // Owned, so that a name that cannot be stored (out of memory) does not
  // leave the directory open.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), ::closedir);
  if (!dir) return -1;
  names.clear();
  for (;;) {
    errno = 0;
    dirent* entry = ::readdir(dir.get());
    if (!entry) break;
    names.emplace_back(entry->d_name);
  }
  const int saved = errno;
  dir.reset();
  errno = saved;
  return saved == 0 ? 0 : -1;
}

bool writeFully(OsCalls& os, int fd, std::string_view bytes, size_t* written) {
  if (written) *written = 0;
  while (!bytes.empty()) {
    ssize_t n = os.write(fd, bytes.data(), bytes.size());
    if (n < 0) return false;
    if (n == 0) {  // nothing taken and no reason given: a full device
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
    if (written) *written += static_cast<size_t>(n);
  }
  return true;
}

OsCalls& systemCalls() {
  static OsCalls calls;
  return calls;
}

}  // namespace qx
