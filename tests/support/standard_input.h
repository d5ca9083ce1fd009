// Standard input replaced by a named file or device for the life of the
// object, for code that reads the process's own standard input.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace qx::test {

class StandardInputFrom {
 public:
  explicit StandardInputFrom(const char* path) : saved_(dup(STDIN_FILENO)) {
    const int fd = open(path, O_RDONLY);
    dup2(fd, STDIN_FILENO);
    close(fd);
  }
  ~StandardInputFrom() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  StandardInputFrom(const StandardInputFrom&) = delete;
  StandardInputFrom& operator=(const StandardInputFrom&) = delete;

 private:
  int saved_;
};

}  // namespace qx::test
