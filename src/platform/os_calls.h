// The system calls under the file layer, behind one class so that tests can
// make any of them fail (a write that stops part-way with a full disk, a
// rename that fails) without touching the real disk. Each call behaves as
// its system namesake: -1 and errno on failure.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class OsCalls {
 public:
  virtual ~OsCalls() = default;

  virtual int open(const std::string& path, int flags, mode_t mode);
  virtual ssize_t read(int fd, char* data, size_t size);
  // A write to a pipe whose reader has gone fails with EPIPE instead of
  // raising SIGPIPE.
  virtual ssize_t write(int fd, const char* data, size_t size);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int fstat(int fd, struct stat& info);
  virtual int fchmod(int fd, mode_t mode);
  virtual int fchown(int fd, uid_t owner, gid_t group);
  virtual int stat(const std::string& path, struct stat& info);
  virtual int lstat(const std::string& path, struct stat& info);
  virtual int readlink(const std::string& path, std::string& target);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int unlink(const std::string& path);
  // True unless the process is known to be gone (a process of another
  // user, or one whose state cannot be learnt, counts as running).
  virtual bool processRuns(pid_t pid);
  // The names in a directory, "." and ".." included, in no set order.
  virtual int readDirectory(const std::string& path, std::vector<std::string>& names);
};

// The calls as the system makes them.
OsCalls& systemCalls();

// Writes every byte, going on after short writes. False, with errno set,
// when a write fails. `written`, when given, counts the bytes that went
// out, also when a write fails part-way.
bool writeFully(OsCalls& os, int fd, std::string_view bytes, size_t* written = nullptr);

}  // namespace qx
