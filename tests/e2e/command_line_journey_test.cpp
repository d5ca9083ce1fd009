// The command line on a real terminal: the progress line of a long search
// on standard error, and Ctrl+C stopping it by the search's own Esc path
// without touching the terminal's modes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "support/pty_session.h"
#include "support/puzzles.h"

namespace qx::e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr std::string_view kCtrlC = "\x03", kCtrlD = "\x04";

// The row showing `text`, 0 when none does.
int rowWith(const PtySession& session, std::string_view text) {
  for (int r = 1; r <= 25; ++r)
    if (session.row(r).find(text) != std::string::npos) return r;
  return 0;
}

TEST(CommandLineJourney, CtrlCStopsALongSearchWhoseProgressLineIsThenErased) {
  // Words no search places, in a fixed grid, seed after seed, so that it
  // runs for minutes however fast the search becomes.
  PtySession session(25, 80,
                     {"make", "-w", "-", "-s", std::to_string(int(test::kLongSearchSeed)), "--size", "30x30",
                      "--keep-contained", "--tries", "10000", "--pdf", "long.pdf", "--classic"});
  session.send(test::wordsNoSearchPlaces());
  session.send(kCtrlD);  // the end of standard input, on a terminal
  ASSERT_TRUE(session.waitForText(0, "qx_grid: searching: "));
  const int row = rowWith(session, "qx_grid: searching: ");
  const std::string first = session.row(row);
  EXPECT_NE(first.find(" candidates, "), std::string::npos);
  EXPECT_NE(first.find(" backtracks, "), std::string::npos);
  session.settle(milliseconds(300), milliseconds(300));
  const std::string later = session.row(row);
  EXPECT_NE(later, first);                        // it moves on, in place
  EXPECT_EQ(rowWith(session, "searching"), row);  // one line, written over itself

  session.send(kCtrlC);
  EXPECT_EQ(session.waitForExit(), 1);
  ASSERT_TRUE(session.waitForText(0, "qx_grid: stopped; nothing written"));
  EXPECT_EQ(rowWith(session, "searching"), 0);  // erased
  EXPECT_FALSE(fs::exists(fs::path(session.dir()) / "long.pdf"));
  EXPECT_TRUE(session.terminalRestored());  // never changed
}

TEST(CommandLineJourney, CtrlCWhileTheWordsAreTypedStops) {
  PtySession session(25, 80, {"make", "-w", "-", "-o", "pets.puz"});
  session.send("cat dog\n");
  session.settle(milliseconds(100), milliseconds(500));  // the line is read; the next is awaited
  session.send(kCtrlC);
  EXPECT_EQ(session.waitForExit(), 1);
  ASSERT_TRUE(session.waitForText(0, "qx_grid: stopped; nothing written"));
  EXPECT_FALSE(fs::exists(fs::path(session.dir()) / "pets.puz"));
}

TEST(CommandLineJourney, AShortSearchShowsNoProgressLine) {
  PtySession session(25, 80, {"make", "-w", "-", "-s", "9", "-o", "pets.puz"});
  session.send("cat dog bird horse\n");
  session.send(kCtrlD);
  EXPECT_EQ(session.waitForExit(), 0);
  ASSERT_TRUE(session.waitForText(0, "qx_grid: seed 9"));
  EXPECT_EQ(rowWith(session, "searching"), 0);
  EXPECT_TRUE(fs::exists(fs::path(session.dir()) / "pets.puz"));
}

// A directory of its own for whole runs of the program without a terminal.
class ProcessDir {
 public:
  ProcessDir() {
    std::string pattern = (fs::temp_directory_path() / "qx_cli_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    dir_ = pattern;
  }
  ~ProcessDir() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  void put(const std::string& name, const std::string& content) const {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  std::string get(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Runs qx_grid here with the arguments (a shell command line), after the
  // shell commands `before` (a limit, say); its exit status, standard error
  // kept in "stderr".
  int run(const std::string& arguments, const std::string& before = "") const {
    const std::string command =
        "cd '" + dir_.string() + "' && " + before + "'" QX_BINARY "' " + arguments + " 2> stderr";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

constexpr char kWords[] =
    "computer, Diskette, HardDisk, Keyboard, CPU, Video, Memory, Clock, Byte, DOS, Basic,\n"
    "TurnKey, Application, Monitor, Pascal, Floppy, Variable, Drive, Language, Execute,\n"
    "Program, interface, Hardware, Software, serial, printer, screen, mouse, cobol, fortran,\n"
    "compiler, linker\n";

TEST(CommandLineProcess, TheSameArgumentsGiveByteIdenticalFilesInEveryRun) {
  const std::string args =
      "make -w words.txt -t 'Computer Terms' -s 31 -o demo.puz --pdf demo.pdf --svg demo.svg --text demo.txt "
      "--json demo.json --key";
  const char* const outputs[] = {"demo.puz", "demo.pdf", "demo.svg", "demo-key.svg", "demo.txt", "demo.json"};
  ProcessDir first, second;
  for (const ProcessDir* d : {&first, &second}) {
    d->put("words.txt", kWords);
    ASSERT_EQ(d->run(args), 0) << d->get("stderr");
    EXPECT_EQ(d->get("stderr"), "qx_grid: seed 31\n");
  }
  for (const char* name : outputs) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(first.get(name).empty());
    EXPECT_EQ(first.get(name), second.get(name));
  }
}

TEST(CommandLineProcess, FilesThatCannotBeReadOrWrittenEndWithStatus3) {
  ProcessDir d;
  EXPECT_EQ(d.run("make -w missing.txt"), 3);
  EXPECT_EQ(d.get("stderr"), "qx_grid: cannot read missing.txt: file not found (error 53)\n");
  d.put("words.txt", "cat dog bird");
  EXPECT_EQ(d.run("make -w words.txt -o no/such/dir/p.puz"), 3);
  EXPECT_EQ(d.get("stderr"), "qx_grid: cannot write no/such/dir/p.puz: path not found (error 76)\n");
  // A failed write leaves the old file as it was, and no temporary file.
  d.put("p.puz", "old");
  fs::permissions(d.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const int status = d.run("make -w words.txt -o p.puz -q");
  fs::permissions(d.path(), fs::perms::owner_all);
  if (geteuid() != 0) {  // the superuser may write anywhere
    EXPECT_EQ(status, 3);
    EXPECT_EQ(d.get("p.puz"), "old");
  }
  for (const auto& entry : fs::directory_iterator(d.path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".~qx")) << entry.path();
}

// A write that passes the file-size limit (ulimit -f) fails as on a full
// disk instead of ending the program by SIGXFSZ half-way: status 3, and no
// file of the set replaced, made or left as a temporary file.
TEST(CommandLineProcess, AFileSizeLimitFailsTheWriteAsADiskFullAndLeavesEveryFileAsItWas) {
  const std::string make = "make -w words.txt -s 31 -o demo.puz --pdf demo.pdf --key";
  // 16 blocks (of 512 bytes for a POSIX shell, 1024 for bash): room for the
  // puzzle file and standard error, not for the sheets.
  const std::string limit = "ulimit -f 16 && ";
  ProcessDir d;
  d.put("words.txt", kWords);
  d.put("demo.pdf", "old sheets");
  EXPECT_EQ(d.run(make, limit), 3);
  EXPECT_EQ(d.get("stderr"), "qx_grid: cannot write demo.pdf: disk full (error 61)\n");
  EXPECT_EQ(d.get("demo.pdf"), "old sheets");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(d.path())) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"words.txt", "demo.pdf", "stderr"}));

  // Without the limit the same run writes sheets larger than it allows.
  ASSERT_EQ(d.run(make), 0) << d.get("stderr");
  EXPECT_GT(fs::file_size(d.path() / "demo.pdf"), 16u * 1024);
  EXPECT_TRUE(fs::exists(d.path() / "demo.puz"));
}

// Standard input keeps the bound of a word file, checked while it is read:
// an endless input is neither kept whole nor quoted back.
TEST(CommandLineProcess, StandardInputLongerThanAWordFileEndsWithStatus3) {
  ProcessDir d;
  EXPECT_EQ(d.run("make -w - < /dev/zero"), 3);
  EXPECT_EQ(d.get("stderr"), "qx_grid: cannot read standard input: longer than any such file (error 7)\n");
  EXPECT_EQ(d.run("make -w - -o p.puz < /dev/zero"), 3);
  EXPECT_FALSE(fs::exists(d.path() / "p.puz"));
}

}  // namespace
}  // namespace qx::e2e
