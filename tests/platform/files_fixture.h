// A fresh temporary directory as the current directory for each test, and
// system calls that fail on request.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "platform/os_calls.h"

namespace qx::test {

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    char pattern[] = "/tmp/qx_files_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  const std::filesystem::path& dir() const { return dir_; }

  static void put(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string get(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The names in a directory, hidden ones included.
  static std::set<std::string> namesIn(const std::filesystem::path& path) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) names.insert(entry.path().filename());
    return names;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

// The system's calls, except where a test asks for a failure. Also keeps
// the descriptors it has opened and not yet closed.
class FaultyCalls : public OsCalls {
 public:
  int writeErrno = 0;  // a write fails once this many bytes are written
  size_t writeFailsAfter = 0;
  int renameErrno = 0;
  int fsyncErrno = 0;
  int temporaryOpenErrno = 0;         // creating a hidden temporary file fails
  int refuseWrites = 0;               // every open for writing fails
  std::function<void()> duringWrite;  // runs at each write
  std::set<std::string> temporaryNames;
  std::set<int> liveDescriptors;

  static bool isTemporary(const std::string& path) { return path.find(".~qx") != std::string::npos; }

  int open(const std::string& path, int flags, mode_t mode) override {
    if (isTemporary(path)) {
      temporaryNames.insert(path);
      if (temporaryOpenErrno) return fail(temporaryOpenErrno);
    }
    if (refuseWrites && (flags & O_ACCMODE) != O_RDONLY) return fail(refuseWrites);
    int fd = OsCalls::open(path, flags, mode);
    if (fd >= 0) liveDescriptors.insert(fd);
    return fd;
  }
  ssize_t write(int fd, const char* data, size_t size) override {
    if (duringWrite) duringWrite();
    if (writeErrno) {
      if (written_ >= writeFailsAfter) return fail(writeErrno);
      size = std::min(size, writeFailsAfter - written_);
    }
    ssize_t n = OsCalls::write(fd, data, size);
    if (n > 0) written_ += static_cast<size_t>(n);
    return n;
  }
  int fsync(int fd) override { return fsyncErrno ? fail(fsyncErrno) : OsCalls::fsync(fd); }
  int close(int fd) override {
    liveDescriptors.erase(fd);
    return OsCalls::close(fd);
  }
  int rename(const std::string& from, const std::string& to) override {
    return renameErrno ? fail(renameErrno) : OsCalls::rename(from, to);
  }

 private:
  static int fail(int errnoValue) {
    errno = errnoValue;
    return -1;
  }
  size_t written_ = 0;
};

}  // namespace qx::test
