// The outputs of one run over the real file layer, in a directory of their
// own, with a disk that fails at a chosen write: every old file stays as it
// was byte for byte, no file is added, and the run ends with status 3.
#include "cli/outputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>

#include "cli/cli_run.h"
#include "platform/files_fixture.h"
#include "platform/real_files.h"

namespace qx {
namespace {

// The system's calls over a disk that takes at most kPiece bytes a write,
// so that every file takes several writes, and whose n-th write or n-th
// flush (from 1) fails, as on a disk that fills up or goes bad.
class FailingDisk : public OsCalls {
 public:
  static constexpr size_t kPiece = 4096;
  int failingWrite = 0, failingFsync = 0;  // 0: none fails
  int writes = 0, fsyncs = 0;

  ssize_t write(int fd, const char* data, size_t size) override {
    if (++writes == failingWrite) return fail(ENOSPC);
    return OsCalls::write(fd, data, std::min(size, kPiece));
  }
  int fsync(int fd) override { return ++fsyncs == failingFsync ? fail(EIO) : OsCalls::fsync(fd); }

 private:
  static int fail(int errnoValue) {
    errno = errnoValue;
    return -1;
  }
};

class OutputsOnAFailingDisk : public test::TempDirTest {
 protected:
  // A make with every kind of output, over old files and one new name.
  int make() {
    InterruptSignals signals;
    RealFiles files(disk);
    CliServices services{files, io, signals.interruptFlag(), {}};
    io.err.clear();
    return RunCommandLine({"make", "-w", "words.txt", "-s", "7", "-o", "OLD.PUZ", "--pdf", "old.pdf", "--svg",
                           "old.svg", "--key", "--text", "old.txt", "--json", "new.json", "-q"},
                          services);
  }
  void putOldFiles() {
    for (const auto& [name, bytes] : kOld) put(name, bytes);
  }
  void expectOldFilesOnly() {
    std::set<std::string> names;
    for (const auto& [name, bytes] : kOld) {
      names.insert(name);
      EXPECT_EQ(get(name), bytes) << name;
    }
    EXPECT_EQ(namesIn(dir()), names);  // no new file, no temporary file
  }

  const std::map<std::string, std::string> kOld = {{"words.txt", test::kDemonstrationWordFile},
                                                   {"OLD.PUZ", "old puzzle\r\n"},
                                                   {"old.pdf", "old PDF"},
                                                   {"old.svg", "old SVG"},
                                                   {"old-key.svg", "old key"},
                                                   {"old.txt", "old text"}};
  FailingDisk disk;
  test::FakeProcessIo io;
};

TEST_F(OutputsOnAFailingDisk, AFailureAtAnyWriteOrFlushReplacesNoOutput) {
  putOldFiles();
  ASSERT_EQ(make(), exit_status::made) << io.err;
  const int writes = disk.writes, fsyncs = disk.fsyncs;
  ASSERT_GT(writes, 12);  // several pieces of each of the six outputs
  ASSERT_EQ(fsyncs, 6);

  for (int n = 1; n <= writes; ++n) {
    SCOPED_TRACE("failing write " + std::to_string(n));
    putOldFiles();
    remove((dir() / "new.json").c_str());
    disk = FailingDisk{};
    disk.failingWrite = n;
    EXPECT_EQ(make(), exit_status::fileFailed);
    EXPECT_TRUE(io.err.starts_with("qx_grid: cannot write ")) << io.err;
    EXPECT_TRUE(io.err.ends_with(": disk full (error 61)\n")) << io.err;
    expectOldFilesOnly();
  }
  for (int n = 1; n <= fsyncs; ++n) {
    SCOPED_TRACE("failing flush " + std::to_string(n));
    putOldFiles();
    remove((dir() / "new.json").c_str());
    disk = FailingDisk{};
    disk.failingFsync = n;
    EXPECT_EQ(make(), exit_status::fileFailed);
    EXPECT_TRUE(io.err.ends_with(": device I/O error (error 57)\n")) << io.err;
    expectOldFilesOnly();
  }
}

}  // namespace
}  // namespace qx
