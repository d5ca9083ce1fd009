// RealFiles reading, the length test, the listing and the open files table.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "files_fixture.h"
#include "platform/failure.h"
#include "platform/real_files.h"
#include "support/error_number.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// RealFiles makes its system calls through calls, so a test can have an open refused and can see
// in liveDescriptors whether every descriptor was closed again. calls must stay declared above
// files: members are built in that order, and files is built from it.
class RealFilesTest : public test::TempDirTest {
 protected:
  // Flattens a listing to names in the order list gave them, directories in angle brackets, so
  // that one comparison checks names, order and kind together.
  std::vector<std::string> listed(const std::string& pattern) {
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : files.list(pattern))
      names.push_back(entry.isDirectory ? "<" + entry.name + ">" : entry.name);
    return names;
  }

  test::FaultyCalls calls;
  RealFiles files{calls};
};

// One mebibyte, far above any file read with it here, so the length bound plays no part in those
// tests.
constexpr uint64_t kAnyLength = 1 << 20;

TEST_F(RealFilesTest, ReadAllFindsTheFileInAnyCase) {
  // The explicit length 6 keeps the zero byte and what follows it; a plain literal would end after
  // the b. The comparison then shows that reading neither translates CR LF nor stops at a zero.
  std::string bytes("a\r\nb\0\xFF", 6);
  put("Qx_Grid.Prt", bytes);
  EXPECT_EQ(files.readAll("QX_GRID.PRT", kAnyLength), bytes);
  fs::create_directory("dir.puz");
  // Four causes, four codes: no such file, no such directory on the way, a directory where a file
  // is wanted, and a drive letter.
  EXPECT_EQ(test::errorNumberOf([&] { files.readAll("MISSING.PUZ", kAnyLength); }), err::FileNotFound);
  EXPECT_EQ(test::errorNumberOf([&] { files.readAll("NOPE\\X.PUZ", kAnyLength); }), err::PathNotFound);
  EXPECT_EQ(test::errorNumberOf([&] { files.readAll("DIR.PUZ", kAnyLength); }), err::PathFileAccessError);
  EXPECT_EQ(test::errorNumberOf([&] { files.readAll("B:X.PUZ", kAnyLength); }), err::DeviceUnavailable);
  EXPECT_TRUE(calls.liveDescriptors.empty());
}

TEST_F(RealFilesTest, ReadingNeverWaitsForAWriterNorReadsWithoutEnd) {
  // A pipe without a writer would block the open for good, a device such
  // as \DEV\ZERO give bytes until memory runs out: both are refused, also
  // behind a link, and so is what is longer than the bound.
  ASSERT_EQ(mkfifo("pipe.puz", 0600), 0);
  // The link carries an ordinary file name, so only looking at what it leads to shows the pipe.
  fs::create_symlink("pipe.puz", "Qx_Grid.Prt");
  put("big.puz", std::string(101, 'x'));
  for (const char* name : {"PIPE.PUZ", "QX_GRID.PRT", "\\DEV\\ZERO", "BIG.PUZ"}) {
    SCOPED_TRACE(name);
    // BIG.PUZ is a regular file of 101 bytes and fails only by its length against the bound of
    // 100; the other three are refused for their kind.
    const int expected = std::string(name) == "BIG.PUZ" ? err::OutOfMemory : err::PathFileAccessError;
    EXPECT_EQ(test::errorNumberOf([&] { files.readAll(name, 100); }), expected);
    // lengthCreating takes no bound, so the big file gives no error (0) here, while pipes and
    // devices are refused just as in readAll.
    EXPECT_EQ(test::errorNumberOf([&] { files.lengthCreating(name); }),
              expected == err::OutOfMemory ? 0 : expected);
  }
  // The bound is inclusive: 101 bytes pass a bound of 101.
  EXPECT_EQ(files.readAll("BIG.PUZ", 101).size(), 101u);
  EXPECT_TRUE(calls.liveDescriptors.empty());
}

TEST_F(RealFilesTest, LengthCreatingMakesAMissingFileEmpty) {
  EXPECT_EQ(files.lengthCreating("Qx_Grid.Prt"), 0u);
  EXPECT_TRUE(fs::is_regular_file("Qx_Grid.Prt"));
  put("Qx_Grid.Prt", "12345");
  // The name differs in case from the file's, so a lookup by exact case would create a second
  // file; the listing below shows there is still one.
  EXPECT_EQ(files.lengthCreating("qx_grid.prt"), 5u);
  EXPECT_EQ(namesIn(dir()), std::set<std::string>{"Qx_Grid.Prt"});
  EXPECT_TRUE(calls.liveDescriptors.empty());
}

TEST_F(RealFilesTest, LengthCreatingNeedsNoRightToWrite) {
  // As in a directory the user may only read: the file there is found,
  // and a missing one counts as absent rather than as a failure.
  put("Qx_Grid.Prt", "12345");
  // From here each open for anything but reading fails, so the length 5 cannot depend on being
  // allowed to write.
  calls.refuseWrites = EACCES;
  EXPECT_EQ(files.lengthCreating("QX_GRID.PRT"), 5u);
  EXPECT_EQ(files.lengthCreating("OTHER.PRT"), 0u);
  calls.refuseWrites = EROFS;
  EXPECT_EQ(files.lengthCreating("OTHER.PRT"), 0u);
  EXPECT_EQ(namesIn(dir()), std::set<std::string>{"Qx_Grid.Prt"});
  // An I/O error says nothing about rights, so unlike EACCES and EROFS it must be reported and not
  // taken for an absent file.
  calls.refuseWrites = EIO;
  EXPECT_EQ(test::errorNumberOf([&] { files.lengthCreating("OTHER.PRT"); }), err::DeviceIoError);
  EXPECT_TRUE(calls.liveDescriptors.empty());
}

TEST_F(RealFilesTest, ListMatchesSortsAndMarksDirectories) {
  put("dogs.puz", "12");
  put("CATS.PUZ", "1234");
  put("notes.txt", "");
  put(".hidden.puz", "");
  put(".~qx12345678.tmp", "");
  put("\xE2\x82\xAC"
      "uro.puz",
      "");                           // "€uro.puz"
  put("\xC3\xA9t\xC3\xA9.puz", "");  // "été.puz"
  fs::create_directory("Old.puz");
  fs::create_directory("Words");
  put("Words/a.txt", "");
  put("Words/b.puz", "");

  // The order ignores case: byte order would put Old.puz before dogs.puz. Directories are sorted
  // in among the files. The euro sign has no code in the code page and becomes a question mark; é
  // becomes byte 0x82, which sorts after all ASCII letters.
  EXPECT_EQ(listed("*.PUZ"),
            (std::vector<std::string>{"?uro.puz", "CATS.PUZ", "dogs.puz", "<Old.puz>", "\x82t\x82.puz"}));
  // An empty pattern means everything, yet the two names starting with a dot stay out.
  EXPECT_EQ(listed(""), (std::vector<std::string>{"?uro.puz", "CATS.PUZ", "dogs.puz", "notes.txt",
                                                  "<Old.puz>", "<Words>", "\x82t\x82.puz"}));
  EXPECT_EQ(listed("WORDS\\*.TXT"), std::vector<std::string>{"a.txt"});
  // A pattern that names a directory lists its contents, with or without a final backslash.
  EXPECT_EQ(listed("WORDS"), (std::vector<std::string>{"a.txt", "b.puz"}));
  EXPECT_EQ(listed("words\\"), (std::vector<std::string>{"a.txt", "b.puz"}));
  EXPECT_EQ(listed("?OGS.*"), std::vector<std::string>{"dogs.puz"});
  EXPECT_TRUE(listed("*.XYZ").empty());

  std::vector<DirectoryEntry> cats = files.list("CATS.PUZ");
  // Must stop the test when it fails, since cats[0] below would otherwise read past an empty
  // vector.
  ASSERT_EQ(cats.size(), 1u);
  EXPECT_EQ(cats[0].size, 4u);
  EXPECT_FALSE(cats[0].isDirectory);
  EXPECT_GT(cats[0].modified, 0);
}

TEST_F(RealFilesTest, ListGivesTheLocalTimeOfDay) {
  put("CATS.PUZ", "x");
  const std::time_t stamp = 1'000'000'000;  // 01:46:40 UTC
  const timespec times[2] = {{stamp, 0}, {stamp, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, "CATS.PUZ", times, 0), 0);
  // POSIX writes TZ offsets as what must be added to reach UTC, hence the minus for a zone ahead
  // of it.
  setenv("TZ", "UTC-2", 1);  // two hours east of Greenwich
  tzset();
  const auto cats = files.list("CATS.PUZ");
  // The zone is reset before the assertions, so that a failed ASSERT cannot leave later tests in
  // it.
  unsetenv("TZ");
  tzset();
  ASSERT_EQ(cats.size(), 1u);
  // modified holds the local clock reading counted as if it were UTC: 1,000,000,000 + 7,200
  // seconds, thus 03:46:40.
  EXPECT_EQ(cats[0].modified, stamp + 2 * 3600);
}

TEST_F(RealFilesTest, ListRefusals) {
  put("notes.txt", "");
  EXPECT_EQ(test::errorNumberOf([&] { files.list("A:*.PUZ"); }), err::DeviceUnavailable);
  EXPECT_EQ(test::errorNumberOf([&] { files.list("c:\\*.PUZ"); }), err::DeviceUnavailable);
  EXPECT_EQ(test::errorNumberOf([&] { files.list("NOPE\\*.PUZ"); }), err::PathNotFound);
  // A regular file used as a directory counts as a missing path, not as an empty listing.
  EXPECT_EQ(test::errorNumberOf([&] { files.list("NOTES.TXT\\*.*"); }), err::PathNotFound);
}

TEST_F(RealFilesTest, CloseAllClosesWhatTheTableHolds) {
  RealFiles::FileId first = files.openFile("one", O_WRONLY | O_CREAT, 0666);
  RealFiles::FileId second = files.openFile("two", O_WRONLY | O_CREAT, 0666);
  files.writeTo(first, "1");
  EXPECT_EQ(calls.liveDescriptors.size(), 2u);
  files.closeAll();
  EXPECT_TRUE(calls.liveDescriptors.empty());
  EXPECT_FALSE(files.isOpen(first));
  // A later open may get the same descriptor; the old entry must not reach it.
  RealFiles::FileId third = files.openFile("three", O_WRONLY | O_CREAT, 0666);
  EXPECT_EQ(test::errorNumberOf([&] { files.writeTo(second, "stray"); }), err::BadFileNameOrNumber);
  files.closeFile(second);  // already closed: nothing
  files.closeFile(third);
  // Still empty: the refused write through the old id reached no file.
  EXPECT_EQ(get("three"), "");
  EXPECT_EQ(get("one"), "1");
}

}  // namespace
}  // namespace qx
