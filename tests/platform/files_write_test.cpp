// The atomic whole-file write of RealFiles.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files_fixture.h"
#include "platform/failure.h"
#include "platform/mask_match.h"
#include "platform/pending_file.h"
#include "platform/real_files.h"
#include "support/error_number.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty directory and a writer whose system calls go through `calls`. A
// test can set a fault there at any time, even between two writes, and read back which temporary
// names were used and which descriptors are still open.
class WriteAll : public test::TempDirTest {
 protected:
  // Gives the error number that the write raised; the tests take 0 to mean that it raised none.
  int failure(const std::string& name, const std::string& bytes) {
    return test::errorNumberOf([&] { files.writeAll(name, bytes); });
  }
  // Looks in the test's top directory only, not in directories below it.
  bool noTemporaryLeft() {
    for (const std::string& name : namesIn(dir()))
      if (test::FaultyCalls::isTemporary(name)) return false;
    return true;
  }
  // Uses lstat, so for a link it gives the link's own number. A file replaced by a rename gets
  // another inode, while one rewritten in place keeps its own.
  static ino_t inode(const char* path) {
    struct stat info;
    EXPECT_EQ(::lstat(path, &info), 0);
    return info.st_ino;
  }

  // Must stay above `files`, which is built from it: members are constructed in the order they are
  // declared.
  test::FaultyCalls calls;
  RealFiles files{calls};
};

TEST_F(WriteAll, NewFileAsTypedExistingFileFoundInAnyCase) {
  files.writeAll("New.Puz", "first");
  put("old.puz", "old content");
  files.writeAll("OLD.PUZ", "replaced");
  EXPECT_EQ(get("New.Puz"), "first");
  EXPECT_EQ(get("old.puz"), "replaced");
  // The full set of names shows that OLD.PUZ did not become a second file and that no temporary
  // file stayed behind.
  EXPECT_EQ(namesIn(dir()), (std::set<std::string>{"New.Puz", "old.puz"}));
  EXPECT_TRUE(calls.liveDescriptors.empty());
}

TEST_F(WriteAll, TemporaryFileIsHiddenBesideTheTarget) {
  fs::create_directory("sub");
  files.writeAll("SUB\\X.PUZ", "bytes");
  ASSERT_EQ(calls.temporaryNames.size(), 1u);
  fs::path temporary = *calls.temporaryNames.begin();
  std::string name = temporary.filename();
  // Being in the target's own directory keeps both on one file system, which a rename needs.
  EXPECT_EQ(temporary.parent_path(), "sub");
  // The 4 is the length of ".~qx" and the 1 is the hyphen: for process 1234 the first nine
  // characters are compared, ".~qx1234-".
  EXPECT_EQ(name.substr(0, 4 + std::to_string(getpid()).size() + 1), ".~qx" + std::to_string(getpid()) + "-");
  EXPECT_EQ(name.substr(name.size() - 4), ".tmp");
  // A search for puzzles or printouts must not list a save that is still under way.
  EXPECT_FALSE(maskMatches("*.PUZ", name));
  EXPECT_FALSE(maskMatches("*.PRT", name));
  EXPECT_EQ(get("sub/X.PUZ"), "bytes");
}

TEST_F(WriteAll, FailureLeavesTheOldFileWholeAndNoTemporary) {
  // Well over the 70000 bytes after which writes fail, so the fault strikes with part of the data
  // already written.
  const std::string big(200000, 'n');
  const struct {
    const char* what;
    // A pointer to member picks the fault that the row switches on; the others stay at 0, which
    // means no fault.
    int test::FaultyCalls::*errnoField;
    int errnoValue;
    int code;
  } cases[] = {
      {"write part-way, disk full", &test::FaultyCalls::writeErrno, ENOSPC, err::DiskFull},
      {"write part-way, quota", &test::FaultyCalls::writeErrno, EDQUOT, err::DiskFull},
      {"write part-way, file-size limit", &test::FaultyCalls::writeErrno, EFBIG, err::DiskFull},
      {"write part-way, I/O", &test::FaultyCalls::writeErrno, EIO, err::DeviceIoError},
      {"flush", &test::FaultyCalls::fsyncErrno, EIO, err::DeviceIoError},
      {"rename", &test::FaultyCalls::renameErrno, EACCES, err::PermissionDenied},
      {"rename, odd failure", &test::FaultyCalls::renameErrno, EBUSY, err::PathFileAccessError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put("keep.puz", "old content");
    // A new object for each row, because the count of bytes written is kept inside it and would
    // otherwise carry over.
    test::FaultyCalls faulty;
    faulty.*c.errnoField = c.errnoValue;
    // The write that reaches this limit is cut short and succeeds; the next one fails. The limit
    // has no effect in the rows for flush and rename, where writeErrno is 0.
    faulty.writeFailsAfter = 70000;
    RealFiles failing(faulty);
    EXPECT_EQ(test::errorNumberOf([&] { failing.writeAll("KEEP.PUZ", big); }), c.code);
    EXPECT_EQ(get("keep.puz"), "old content");
    EXPECT_TRUE(noTemporaryLeft());
    EXPECT_TRUE(faulty.liveDescriptors.empty());
  }
  // The same write once the cause is gone succeeds, as a retry would.
  files.writeAll("KEEP.PUZ", big);
  EXPECT_EQ(get("keep.puz"), big);
}

TEST_F(WriteAll, SignalDuringTheWriteRemovesTheTemporaryFile) {
  put("keep.puz", "old");
  // The hook runs before the bytes are passed on, when the temporary file exists and is open.
  // Removing its name does not stop the write, since the descriptor stays valid; the save fails
  // later.
  calls.duringWrite = [&] {
    ASSERT_EQ(calls.temporaryNames.size(), 1u);
    EXPECT_TRUE(fs::exists(*calls.temporaryNames.begin()));
    removePendingTemporaryFiles();  // as the signal handler does
    EXPECT_FALSE(fs::exists(*calls.temporaryNames.begin()));
  };
  EXPECT_NE(failure("KEEP.PUZ", "new"), 0);  // the rename finds its file gone
  EXPECT_EQ(get("keep.puz"), "old");
  calls.duringWrite = nullptr;
  // The failed save must have withdrawn its entry, so this second call has nothing to act on.
  removePendingTemporaryFiles();  // nothing pending: removes nothing
  EXPECT_EQ(get("keep.puz"), "old");
}

// Every file of a set waits in its temporary file until all are written;
// a signal then finds and removes each one.
TEST_F(WriteAll, SignalDuringASetRemovesTheTemporaryFileOfEveryFile) {
  put("a.puz", "old a");
  put("b.puz", "old b");
  int writes = 0;
  calls.duringWrite = [&] {
    // Each file holds one byte and so takes one write. The third write belongs to the third file,
    // when the first two are already complete in their temporary files.
    if (++writes < 3) return;
    ASSERT_EQ(calls.temporaryNames.size(), 3u);
    for (const std::string& t : calls.temporaryNames) EXPECT_TRUE(fs::exists(t)) << t;
    removePendingTemporaryFiles();  // as the signal handler does
    for (const std::string& t : calls.temporaryNames) EXPECT_FALSE(fs::exists(t)) << t;
  };
  EXPECT_NE(test::errorNumberOf([&] {
              files.writeAllTogether({{"A.PUZ", "a"}, {"B.PUZ", "b"}, {"C.PUZ", "c"}});
            }),
            0);
  // Neither C.PUZ nor a temporary file is there, so the new member of the set was not created
  // either.
  EXPECT_EQ(namesIn(dir()), (std::set<std::string>{"a.puz", "b.puz"}));
  EXPECT_EQ(get("a.puz"), "old a");
  EXPECT_EQ(get("b.puz"), "old b");
}

TEST_F(WriteAll, AFailedSetNamesItsFileAndReplacesNone) {
  put("a.puz", "old a");
  fs::create_directory("sub");
  try {
    // The first two files could be written; the third names a directory that does not exist.
    files.writeAllTogether({{"A.PUZ", "a"}, {"SUB\\B.PUZ", "b"}, {"NONE\\C.PUZ", "c"}});
    FAIL() << "a file in a missing directory was written";
  } catch (const FileSetFailure& f) {
    // The index counts from 0, so 2 is the third file of the set.
    EXPECT_EQ(f.file, 2u);
    EXPECT_EQ(f.code, err::PathNotFound);
  }
  EXPECT_EQ(namesIn(dir()), (std::set<std::string>{"a.puz", "sub"}));
  // B.PUZ could have been written but must be missing, and so must its temporary file.
  EXPECT_TRUE(namesIn("sub").empty());
  EXPECT_EQ(get("a.puz"), "old a");
  EXPECT_TRUE(calls.liveDescriptors.empty());
}

// More files than signals can keep track of are still written, all of them.
TEST_F(WriteAll, ASetOfManyFilesIsWrittenWhole) {
  // Twice the number that can be tracked, so at least half the set goes beyond it.
  std::vector<WholeFile> set;
  for (int i = 0; i < 2 * kMostPendingFiles; ++i) set.push_back({"F" + std::to_string(i), std::to_string(i)});
  files.writeAllTogether(set);
  for (int i = 0; i < 2 * kMostPendingFiles; ++i) EXPECT_EQ(get("F" + std::to_string(i)), std::to_string(i));
  // Equal numbers mean that no temporary file is left, including those that were not tracked.
  EXPECT_EQ(namesIn(dir()).size(), set.size());
}

TEST_F(WriteAll, SaveRemovesTheTemporaryFilesOfKilledWritersOnly) {
  // A process that has ended: the writer of a save killed half-way.
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  // _exit skips the exit handlers and buffers copied from the test program, which the child must
  // not run or flush.
  if (gone == 0) _exit(0);
  // Waiting also reaps the child. Until then its process number would still exist and the writer
  // would not count as gone.
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string dead = ".~qx" + std::to_string(gone) + "-0123abcd.tmp";
  const std::string live = ".~qx" + std::to_string(getpid()) + "-0123abcd.tmp";
  // Apart from the first two, each name misses the pattern in one point: another ending, four
  // digits instead of eight, letters for the process number, or no number at all.
  const std::set<std::string> kept = {
      live,                  // a save of a running program
      ".~qx1-89abcdef.tmp",  // the same, of another user
      ".~qx" + std::to_string(gone) + "-0123abcd.txt",
      ".~qx" + std::to_string(gone) + "-0123.tmp",
      ".~qxabc-0123abcd.tmp",
      ".~qx-0123abcd.tmp",
  };
  for (const std::string& name : kept) put(name, "keep");
  put(dead, "left behind");
  fs::create_directory("sub");
  put("sub/" + dead, "elsewhere");

  files.writeAll("X.PUZ", "new");
  std::set<std::string> expected = kept;
  expected.insert({"X.PUZ", "sub"});
  // Of all the names put there, only the dead writer's file has gone.
  EXPECT_EQ(namesIn(dir()), expected);
  EXPECT_TRUE(fs::exists("sub/" + dead)) << "only the directory saved into is tidied";
  // Saving into the subdirectory now tidies that one, and the leftover of the same name goes.
  files.writeAll("SUB\\Y.PUZ", "new");
  EXPECT_EQ(namesIn("sub"), std::set<std::string>{"Y.PUZ"});
}

TEST_F(WriteAll, ReplacedFileKeepsItsPermissions) {
  put("mode.puz", "old");
  // Mode 0640. The new contents arrive in a newly created file, so the old file's mode has to be
  // carried over to it.
  fs::permissions("mode.puz", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  files.writeAll("MODE.PUZ", "new");
  EXPECT_EQ(get("mode.puz"), "new");
  EXPECT_EQ(fs::status("mode.puz").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(WriteAll, SymbolicLinkKeepsPointingAtItsReplacedTarget) {
  fs::create_directories("real/deep");
  put("real/deep/target.puz", "old");
  fs::create_symlink("deep/target.puz", "real/link.puz");  // relative to the link's directory
  // Makes a chain of two links, each relative to its own directory. Following only the first would
  // end at real/link.puz and turn that link into a plain file.
  fs::create_symlink("real/link.puz", "chain.puz");
  // The target does not exist yet; saving through the link must create it there.
  fs::create_symlink("real/missing.puz", "dangling.puz");
  files.writeAll("CHAIN.PUZ", "new");
  files.writeAll("DANGLING.PUZ", "made");
  EXPECT_TRUE(fs::is_symlink("chain.puz"));
  EXPECT_TRUE(fs::is_symlink("real/link.puz"));
  EXPECT_EQ(get("real/deep/target.puz"), "new");
  EXPECT_TRUE(fs::is_symlink("dangling.puz"));
  EXPECT_EQ(get("real/missing.puz"), "made");
}

TEST_F(WriteAll, DevicesAndPipesAreWrittenInPlace) {
  // A rename onto a device's name would put an ordinary file in its place, so these targets are
  // opened and written directly.
  files.writeAll("\\DEV\\NULL", "gone");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(failure("\\DEV\\FULL", "x"), err::DiskFull);
  EXPECT_TRUE(fs::is_character_file("/dev/full"));

  // The test holds the reading end itself, so a write that went elsewhere
  // shows as nothing read rather than as a hang.
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  // Opening for both reading and writing does not wait for a partner on Linux, and O_NONBLOCK
  // makes a read from an empty pipe return at once.
  int reader = ::open("pipe", O_RDWR | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  files.writeAll("PIPE", "through the pipe");
  char received[64];
  ssize_t n = ::read(reader, received, sizeof received);
  ::close(reader);
  // A failed read gives -1, which becomes an empty string here instead of a huge length.
  EXPECT_EQ(std::string(received, n > 0 ? static_cast<size_t>(n) : 0), "through the pipe");
  EXPECT_TRUE(fs::is_fifo("pipe"));
  // Without a reader the save fails at once instead of waiting for one.
  EXPECT_EQ(failure("PIPE", "nobody reads"), err::DeviceUnavailable);

  // The system's links to an open pipe (/dev/fd/N, /dev/stdout) name no
  // path of their own: the pipe is written through the link.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  files.writeAll("\\DEV\\FD\\" + std::to_string(ends[1]), "through a shell's pipe");
  ::close(ends[1]);
  // The test's writing end is closed by now, so if nothing had arrived the read would report the
  // end of the data rather than wait.
  n = ::read(ends[0], received, sizeof received);
  ::close(ends[0]);
  EXPECT_EQ(std::string(received, n > 0 ? static_cast<size_t>(n) : 0), "through a shell's pipe");
  // None of the writes above, failed ones included, tried to create a temporary file.
  EXPECT_TRUE(calls.temporaryNames.empty());
  EXPECT_TRUE(calls.liveDescriptors.empty());
}

TEST_F(WriteAll, WithoutRoomForATemporaryFileTheWriteFailsAndTheOldFileStays) {
  // A directory the user may not write to, holding a file they may: the
  // file must not be rewritten in place, where a full disk would cut it.
  put("here.puz", "old content");
  ino_t before = inode("here.puz");
  for (int refusal : {EACCES, EPERM}) {
    // The fault applies only to names that contain ".~qx". Opening here.puz itself would still
    // succeed, so a fallback to writing in place would show in the checks below.
    calls.temporaryOpenErrno = refusal;
    EXPECT_EQ(failure("HERE.PUZ", "new"), err::PermissionDenied);
    // A file that does not exist yet gets the same answer, although it has no old contents to
    // protect.
    EXPECT_EQ(failure("FRESH.PUZ", "new"), err::PermissionDenied);
  }
  EXPECT_EQ(get("here.puz"), "old content");
  // Together with the contents this shows that the file was neither rewritten nor replaced by a
  // copy.
  EXPECT_EQ(inode("here.puz"), before);
  EXPECT_EQ(namesIn(dir()), std::set<std::string>{"here.puz"});
  EXPECT_TRUE(calls.liveDescriptors.empty());
}

TEST_F(WriteAll, NamesThatCannotBeWritten) {
  fs::create_directory("folder.puz");
  EXPECT_EQ(failure("FOLDER.PUZ", "x"), err::PathFileAccessError);
  EXPECT_EQ(failure("A:X.PUZ", "x"), err::DeviceUnavailable);
  EXPECT_EQ(failure("NOPE\\X.PUZ", "x"), err::PathNotFound);
  // Set only now, so that the names above fail for reasons of their own and not for this one.
  calls.temporaryOpenErrno = ENOSPC;
  EXPECT_EQ(failure("X.PUZ", "x"), err::DiskFull);
  EXPECT_FALSE(fs::exists("X.PUZ"));
}

}  // namespace
}  // namespace qx
