// Faults of the disk and the printer while the program runs on the real
// file layer, in a directory of its own: each fault is shown on row 24,
// loses nothing that was on disk, and leaves the program usable.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/error_handler.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "files/puzzle_file_format.h"
#include "platform/printer_device.h"
#include "platform/real_files.h"
#include "state/initial_state.h"
#include "support/fakes.h"
#include "support/scripted_console.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// The system calls, with faults on demand. The disk of regular files can be
// given a little space left: a write beyond it stops short and the next one
// fails with ENOSPC, as on a disk that fills up. Pipes and devices are
// never limited.
class FaultyOs : public OsCalls {
 public:
  long spaceLeft = -1;  // bytes the disk still takes; -1: no limit
  int fsyncError = 0;   // errno of the next fsync, once
  int renameError = 0;  // errno of the next rename, once

  ssize_t write(int fd, const char* data, size_t size) override {
    struct stat info;
    if (spaceLeft < 0 || fstat(fd, info) != 0 || !S_ISREG(info.st_mode))
      return OsCalls::write(fd, data, size);
    if (spaceLeft == 0) {
      errno = ENOSPC;
      return -1;
    }
    const ssize_t n = OsCalls::write(fd, data, std::min(size, static_cast<size_t>(spaceLeft)));
    if (n > 0) spaceLeft -= n;
    return n;
  }
  int fsync(int fd) override { return failOnce(fsyncError) ? -1 : OsCalls::fsync(fd); }
  int rename(const std::string& from, const std::string& to) override {
    return failOnce(renameError) ? -1 : OsCalls::rename(from, to);
  }
  void removeFaults() {
    spaceLeft = -1;
    fsyncError = renameError = 0;
  }

 private:
  static bool failOnce(int& error) {
    if (error == 0) return false;
    errno = error;
    error = 0;
    return true;
  }
};

// The scripted console, keeping the screen as it was at every wait for a
// key, and calling a hook while the error handler's row shows.
class WatchedConsole : public test::ScriptedConsole {
 public:
  std::vector<std::vector<std::string>> screens;  // rows 1 to 25 at each wait
  std::function<void()> atError;

  std::string waitKey() override {
    std::vector<std::string> rows(26);
    for (int r = 1; r <= 25; ++r) rows[r] = text(r);
    screens.push_back(rows);
    if (atError && rows[24].rfind("ERROR -", 0) == 0) atError();
    return ScriptedConsole::waitKey();
  }
  // The waits at which row 24 showed an error, as their row 24.
  std::vector<std::string> errorRows() const {
    std::vector<std::string> out;
    for (const auto& rows : screens)
      if (rows[24].rfind("ERROR -", 0) == 0) out.push_back(rows[24]);
    return out;
  }
  // Row r at the wait after the first one that showed an error.
  std::string rowAfterFirstError(int r) const {
    for (size_t i = 0; i + 1 < screens.size(); ++i)
      if (screens[i][24].rfind("ERROR -", 0) == 0) return screens[i + 1][r];
    return "(no error shown)";
  }
};

std::string errorRow(int code) {
  return "ERROR - " + std::to_string(code) + "    Press <A> to Abort or <R> to Retry";
}

// Keys as the script takes them.
struct Keys {
  std::vector<std::string> list;
  Keys& type(std::string_view text) {
    for (char c : text) list.emplace_back(1, c);
    return *this;
  }
  Keys& key(const std::string& k) {
    list.push_back(k);
    return *this;
  }
  // Replaces whatever the field being edited holds, and ends the edit.
  Keys& field(std::string_view text) {
    for (int i = 0; i < 2; ++i) key(key::extended(key::ShiftTabScan));
    for (int i = 0; i < 80; ++i) key(key::extended(key::DelScan));
    return type(text).key(key::Enter);
  }
};

// The whole program state over the real file layer and printer device, in
// a fresh current directory that is removed afterwards.
struct RealDiskProgram {
  fs::path previousDir = fs::current_path();
  fs::path dir;
  WatchedConsole console;
  FaultyOs os;
  RealFiles files{os};
  PrinterDevice printer{files};
  test::FixedClock clock;
  test::ScriptedRandom random;
  ProgramState s{console, files, printer, clock, random};

  RealDiskProgram() {
    std::string pattern = (fs::temp_directory_path() / "qx_faults_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    dir = pattern;
    fs::current_path(dir);
    InitialiseState(s);
    s.guard.install([this](int code) { ErrorHandler(s, code); });
  }
  ~RealDiskProgram() {
    fs::current_path(previousDir);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // The demonstration's puzzle, made without the screens of the menu.
  void makePuzzle() {
    random.seed(7);
    MakeDemonstrationPuzzle(s);
  }

  // Runs the main menu on the keys; Q is added at the end.
  void run(Keys keys) {
    keys.type("Q");
    console.keys(keys.list);
    MainMenuEntry(s);
    EXPECT_TRUE(console.scriptUsedUp()) << console.dump();
  }

  std::string file(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void putFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  // The names in the directory, hidden ones included.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir)) out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // Everything of the current puzzle that a retrieve would replace.
  std::string puzzle() const {
    std::ostringstream out;
    out << s.storedWords << '|' << s.puzzleTitle << '|' << s.wordCount << '|' << s.gridCols << 'x'
        << s.gridRows << '|' << s.firstWordText << '|' << s.WordList.lastIndex() << '|';
    for (int i = 0; i <= s.WordList.lastIndex(); ++i) out << s.WordList[i] << ',';
    for (int i = 0; i <= s.PlacedFlags.lastIndex(); ++i) out << s.PlacedFlags[i] << ',';
    for (int level = 0; level <= s.PlacementStack.lastLevel(); ++level)
      for (int field = 0; field < 4; ++field) out << s.PlacementStack.at(level, field) << ',';
    for (int row = 0; row <= s.PuzzleGrid.lastRow(); ++row)
      for (int col = 0; col <= s.PuzzleGrid.lastCol(); ++col) out << s.PuzzleGrid.at(col, row);
    return out.str();
  }
};

std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    const size_t end = bytes.find("\r\n", pos);
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST(SaveFault, FailedSaveLeavesTheOldFileWholeAndRetryOrAbortCarryOn) {
  struct Fault {
    const char* what;
    std::function<void(FaultyOs&)> arm;
    int code;
  };
  const Fault faults[] = {
      {"the disk fills up part-way through the write", [](FaultyOs& os) { os.spaceLeft = 300; }, 61},
      {"the disk is full from the first byte", [](FaultyOs& os) { os.spaceLeft = 0; }, 61},
      {"the flush to disk fails", [](FaultyOs& os) { os.fsyncError = EIO; }, 57},
      {"the rename over the old file fails", [](FaultyOs& os) { os.renameError = EXDEV; }, 75},
  };
  for (const Fault& fault : faults) {
    for (const char* answer : {"R", "A"}) {
      SCOPED_TRACE(std::string(fault.what) + ", then " + answer);
      RealDiskProgram p;
      p.makePuzzle();
      p.s.puzzleTitle = "Old Title";
      p.run(Keys().type("FS").field("cats.puz").type("E"));
      const std::string oldBytes = p.file("CATS.PUZ");
      ASSERT_EQ(linesOf(oldBytes).at(1), "Old Title");

      p.s.puzzleTitle = "New Title";
      fault.arm(p.os);
      bool checked = false;
      p.console.atError = [&] {
        // While the error shows: the old file is whole and nothing else is
        // left in the directory.
        EXPECT_EQ(p.file("CATS.PUZ"), oldBytes);
        EXPECT_EQ(p.names(), std::vector<std::string>{"CATS.PUZ"});
        p.os.removeFaults();
        checked = true;
      };
      Keys keys = Keys().type("FS").key(key::Enter).type(answer);
      if (std::string(answer) == "A") keys.type("S").key(key::Enter);  // the same save again
      p.run(keys.type("E"));

      EXPECT_TRUE(checked);
      EXPECT_EQ(p.console.errorRows(), std::vector<std::string>{errorRow(fault.code)});
      if (std::string(answer) == "A") {
        EXPECT_EQ(p.console.rowAfterFirstError(6).substr(35, 9), "File Menu");
      }
      std::vector<std::string> expected = linesOf(oldBytes);
      expected[1] = "New Title";
      EXPECT_EQ(p.file("CATS.PUZ"), joinLines(expected));
      EXPECT_EQ(p.names(), std::vector<std::string>{"CATS.PUZ"});
    }
  }
}

TEST(SaveFault, FullDeviceAsPuzzleFileIsDiskFullAndStaysADevice) {
  RealDiskProgram p;
  p.makePuzzle();
  p.run(Keys().type("FS").field("\\DEV\\FULL").type("R").type("A").type("S").field("KEPT.PUZ").type("E"));

  // Retry meets the same full device again; Abort comes back to the menu.
  EXPECT_EQ(p.console.errorRows(), (std::vector<std::string>{errorRow(61), errorRow(61)}));
  struct stat info;
  ASSERT_EQ(stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device was replaced by a file";
  EXPECT_EQ(p.names(), std::vector<std::string>{"KEPT.PUZ"});
  EXPECT_EQ(readPuzzleFile(p.file("KEPT.PUZ")).firstWordText, p.s.firstWordText);
}

// Define Printer: edit the device field, finish editing, continue; then one
// copy.
Keys printTo(const std::string& device) {
  return Keys().type("PE2").field(device).type("7C1").key(key::Enter);
}

TEST(PrinterFault, FullDeviceAsPrinterIsDiskFullAndPrintingGoesOnElsewhere) {
  RealDiskProgram p;
  p.makePuzzle();
  p.run(printTo("\\dev\\full").type("A"));
  p.run(printTo("copy.txt"));

  EXPECT_EQ(p.console.errorRows(), std::vector<std::string>{errorRow(61)});
  EXPECT_EQ(p.console.rowAfterFirstError(8).substr(33, 31), "A - Area Desired Filled  ( 80%)");
  const std::string copy = p.file("COPY.TXT");
  ASSERT_FALSE(copy.empty());
  EXPECT_EQ(copy.back(), '\f');
  EXPECT_EQ(p.names(), (std::vector<std::string>{"COPY.TXT", "Qx_Grid.Prt"}));
}

TEST(PrinterFault, PrinterFileThatFillsUpOnceCompletesOnRetryWithNothingLostOrDoubled) {
  // How much of the copy goes out before the disk is full: nothing, part of
  // the first line, part of a grid row, all but the form feed.
  for (long room : {0L, 2L, 150L, -2L}) {
    SCOPED_TRACE("room " + std::to_string(room));
    RealDiskProgram p;
    p.makePuzzle();
    p.run(printTo("REF.TXT"));
    const std::string reference = p.file("REF.TXT");
    ASSERT_GT(reference.size(), 200u);

    p.os.spaceLeft = room >= 0 ? room : static_cast<long>(reference.size()) + room + 1;
    p.console.atError = [&] { p.os.removeFaults(); };
    p.run(printTo("COPY.TXT").type("R"));

    EXPECT_EQ(p.console.errorRows(), std::vector<std::string>{errorRow(61)});
    EXPECT_EQ(p.file("COPY.TXT"), reference);
  }
}

TEST(RetrieveFault, DamagedFileLeavesTheCurrentPuzzleUntouched) {
  // The lines of a saved puzzle, changed one way each.
  using Damage = std::function<std::string(std::vector<std::string>)>;
  struct Case {
    const char* what;
    Damage damage;
    int code;
  };
  const int kCount = 3;          // the line of the word count
  const int kCols = 4 + 6 * 33;  // the line of the grid columns, with 32 words
  const Case cases[] = {
      {"cut off half-way",
       [](std::vector<std::string> l) {
         std::string bytes = joinLines(l);
         return bytes.substr(0, bytes.size() / 2);
       },
       62},
      {"a word count that is not a number",
       [=](std::vector<std::string> l) {
         l[kCount] = " 3X ";
         return joinLines(l);
       },
       5},
      {"a negative word count",
       [=](std::vector<std::string> l) {
         l[kCount] = "-3 ";
         return joinLines(l);
       },
       9},
      {"a grid side above 19",
       [=](std::vector<std::string> l) {
         l[kCols] = " 20 ";
         return joinLines(l);
       },
       9},
      {"a word count beyond the file",
       [=](std::vector<std::string> l) {
         l[kCount] = " 900 ";
         return joinLines(l);
       },
       62},
      {"a word count beyond 16 bits",
       [=](std::vector<std::string> l) {
         l[kCount] = " 40000 ";
         return joinLines(l);
       },
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RealDiskProgram p;
    p.makePuzzle();
    p.run(Keys().type("FS").field("GOOD.PUZ").type("E"));
    std::vector<std::string> lines = linesOf(p.file("GOOD.PUZ"));
    ASSERT_EQ(lines[kCount], " 32 ");
    ASSERT_EQ(lines[kCols], " 17 ");
    p.putFile("BAD.PUZ", c.damage(lines));
    p.s.puzzleTitle = "Current";
    const std::string before = p.puzzle();

    bool checked = false;
    p.console.atError = [&] {
      EXPECT_EQ(p.puzzle(), before);
      EXPECT_EQ(p.s.fileName, "BAD.PUZ");
      checked = true;
    };
    // After the abort, a sound file still comes in.
    p.run(Keys().type("FR").field("bad.puz").type("A").type("R").field("good.puz").type("E"));

    EXPECT_TRUE(checked);
    EXPECT_EQ(p.console.errorRows(), std::vector<std::string>{errorRow(c.code)});
    EXPECT_EQ(p.console.rowAfterFirstError(6).substr(35, 9), "File Menu");
    EXPECT_EQ(p.s.fileName, "GOOD.PUZ");
    EXPECT_EQ(p.s.puzzleTitle, "Computer Terms") << "the title of the retrieved file";
  }
}

}  // namespace
}  // namespace qx
