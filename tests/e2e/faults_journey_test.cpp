// Faults met on the real terminal: a print spooler that fails once, and
// the program ended by a signal while it waits, while it saves and while it
// searches. Nothing printed is lost or doubled, and no file is left
// half-written.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/pty_session.h"

namespace qx::e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// The demonstration up to its printing, with `copies` typed at "How many
// copies"; `define` are the keys for the Define Printer screen before C.
void demonstration(PtySession& session, const std::string& define, const std::string& copies) {
  session.send("D");
  ASSERT_TRUE(session.waitForText(2, "Define Printer", milliseconds(20000)));
  session.send(define + "C");
  ASSERT_TRUE(session.waitForText(6, "How many copies"));
  session.send(copies + "\r");
}

// Hidden temporary files of unfinished whole-file writes in the directory.
std::vector<std::string> temporaryFiles(const PtySession& session) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(session.dir())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".~qx", 0) == 0) names.push_back(name);
  }
  return names;
}

TEST(FaultsJourney, SpoolerThatFailsOnceGetsTheWholeCopyOnRetry) {
  PtySession session;
  // The first call of lp takes a little of the copy and fails; later calls
  // are the recording stand-in.
  const fs::path bin = fs::path(session.dir()) / "bin";
  fs::rename(bin / "lp", bin / "lp.real");
  std::ofstream(bin / "lp") << "#!/bin/sh\n"
                               "here=$(dirname \"$0\")\n"
                               "if [ ! -e \"$here/failed\" ]; then\n"
                               "  : > \"$here/failed\"; head -c 10 > /dev/null; exit 1\n"
                               "fi\n"
                               "exec \"$here/lp.real\" \"$@\"\n";
  fs::permissions(bin / "lp", fs::perms::owner_all);

  ASSERT_TRUE(session.acceptNotice());
  demonstration(session, "", "1");
  ASSERT_TRUE(
      session.waitForText(24, "ERROR - 25    Press <A> to Abort or <R> to Retry", milliseconds(10000)));
  EXPECT_EQ(session.fileText("lp.1.input"), "");
  session.send("R");
  ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
  const std::string copy = session.fileText("lp.1.input");
  ASSERT_FALSE(copy.empty());
  EXPECT_EQ(copy.substr(0, 2), "\x1c\x1f");
  EXPECT_EQ(copy.back(), '\f');

  // The same puzzle printed again without a fault gives the same copy.
  session.send("P");
  ASSERT_TRUE(session.waitForText(2, "Define Printer"));
  ASSERT_TRUE(session.continueAndPrintOneCopy());
  EXPECT_EQ(session.fileText("lp.2.input"), copy);
  EXPECT_FALSE(fs::exists(fs::path(session.dir()) / "lp.3.args"));
  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(FaultsJourney, BurstsOfMixedEndingSignalsAlwaysRestoreTheTerminal) {
  // A second signal of another kind, close behind the first, must not end
  // the program in the middle of putting the terminal back.
  const int kinds[] = {SIGHUP, SIGTERM, SIGINT};
  for (int run = 0; run < 200; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    PtySession session;
    ASSERT_TRUE(session.waitForText(19, "___"));
    // The later signals follow at a spread of small delays, so that some
    // come while the first is being handled.
    const auto gap = std::chrono::microseconds(run % 40 * 5);
    for (int i = 0; i < 3; ++i) {
      const auto until = std::chrono::steady_clock::now() + gap;
      while (std::chrono::steady_clock::now() < until) {
      }
      session.signal(kinds[(run + i * (run % 2 ? 1 : 2)) % 3]);
    }
    const int status = session.waitForExit();
    EXPECT_TRUE(status == 128 + SIGHUP || status == 128 + SIGTERM || status == 128 + SIGINT) << status;
    ASSERT_TRUE(session.terminalRestored()) << session.screen();
  }
}

// Whether the process has ended (gone, or a zombie not yet reaped).
bool processEnded(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return stat.empty() || stat.substr(stat.rfind(')') + 2, 1) == "Z";
}

TEST(FaultsJourney, SignalWhileASpoolerHangsEndsTheSpoolerToo) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE("signal " + std::to_string(sig));
    PtySession session;
    // A spooler that takes the copy and never ends. It ignores the hang-up
    // that the end of the terminal's session leader sends, as a spooler
    // started from a shell would not get it.
    const fs::path bin = fs::path(session.dir()) / "bin";
    std::ofstream(bin / "lp") << "#!/bin/sh\n"
                                 "here=$(dirname \"$0\")\n"
                                 "trap '' HUP\n"
                                 "cat > \"$here/copy\"\n"
                                 "echo $$ > \"$here/pid.new\"; mv \"$here/pid.new\" \"$here/pid\"\n"
                                 "exec sleep 600\n";
    ASSERT_TRUE(session.acceptNotice());
    demonstration(session, "", "1");
    const fs::path pidFile = bin / "pid";
    for (int i = 0; i < 500 && !fs::exists(pidFile); ++i) std::this_thread::sleep_for(milliseconds(20));
    ASSERT_TRUE(fs::exists(pidFile)) << session.screen();
    const pid_t spooler = std::stoi(session.fileText("bin/pid"));
    session.signal(sig);
    EXPECT_EQ(session.waitForExit(), 128 + sig);
    EXPECT_TRUE(session.terminalRestored());
    bool ended = false;
    for (int i = 0; i < 200 && !(ended = processEnded(spooler)); ++i)
      std::this_thread::sleep_for(milliseconds(10));
    EXPECT_TRUE(ended) << "the spooler was left running";
    if (!ended) ::kill(spooler, SIGKILL);
  }
}

// The state on disk after a demonstration whose printer definition and
// puzzle were saved: the files' bytes by name.
struct SavedFiles {
  std::string definition;
  std::string puzzle;
};

SavedFiles saveDemonstration(PtySession& session) {
  demonstration(session, "S", "");  // saves the definition, prints no copy
  EXPECT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
  session.send("FS\r");  // under the name the demonstration set
  EXPECT_TRUE(session.waitForText(10, "(Currently: DEMO.PUZ)"));
  return {session.fileText("Qx_Grid.Prt"), session.fileText("DEMO.PUZ")};
}

// The file-size limit (ulimit -f) of the programs started while it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit lowered = before_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
};

// A save that passes the file-size limit is an error like a full disk: the
// program goes on, with the terminal as it was and no file half-written.
TEST(FaultsJourney, SaveBeyondTheFileSizeLimitIsADiskFullError) {
  const std::unique_ptr<PtySession> session = [] {
    const FileSizeLimit limit(256);  // the printer definition fits; the puzzle does not
    return std::make_unique<PtySession>();
  }();
  ASSERT_TRUE(session->acceptNotice());
  demonstration(*session, "S", "");  // saves the definition, prints no copy
  ASSERT_TRUE(session->waitForText(8, "A - Area Desired Filled"));
  const std::string definition = session->fileText("Qx_Grid.Prt");
  ASSERT_FALSE(definition.empty());
  session->send("FS\r");
  ASSERT_TRUE(session->waitForText(24, "ERROR - 61    Press <A> to Abort or <R> to Retry"));
  EXPECT_FALSE(fs::exists(fs::path(session->dir()) / "DEMO.PUZ"));
  EXPECT_EQ(temporaryFiles(*session), std::vector<std::string>{});
  session->send("A");
  ASSERT_TRUE(session->waitForText(6, "File Menu"));
  session->send("E");
  ASSERT_TRUE(session->waitForText(8, "A - Area Desired Filled"));
  session->send("Q");
  EXPECT_EQ(session->waitForExit(), 0);
  EXPECT_TRUE(session->terminalRestored());
  EXPECT_EQ(session->fileText("Qx_Grid.Prt"), definition);
}

TEST(FaultsJourney, SignalWhileWaitingLeavesSavedFilesWhole) {
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE("signal " + std::to_string(sig));
    PtySession session;
    ASSERT_TRUE(session.acceptNotice());
    const SavedFiles saved = saveDemonstration(session);
    ASSERT_EQ(saved.definition.size(), 37u);
    ASSERT_FALSE(saved.puzzle.empty());
    session.send("E");
    ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
    session.signal(sig);
    EXPECT_EQ(session.waitForExit(), 128 + sig);
    EXPECT_TRUE(session.terminalRestored());
    EXPECT_EQ(session.fileText("Qx_Grid.Prt"), saved.definition);
    EXPECT_EQ(session.fileText("DEMO.PUZ"), saved.puzzle);
    EXPECT_EQ(temporaryFiles(session), std::vector<std::string>{});
  }
}

TEST(FaultsJourney, SignalAmidManySavesLeavesNoTemporaryFileAndAWholePuzzle) {
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE("signal " + std::to_string(sig));
    PtySession session;
    ASSERT_TRUE(session.acceptNotice());
    const SavedFiles saved = saveDemonstration(session);
    // Every save writes the same bytes again; the signal comes while the
    // program works through them (a thousand take about two seconds).
    const fs::path file = fs::path(session.dir()) / "DEMO.PUZ";
    const auto firstSave = fs::last_write_time(file);
    std::string saves;
    for (int i = 0; i < 1000; ++i) saves += "S\r";
    session.send(saves);
    std::this_thread::sleep_for(milliseconds(200));
    session.signal(sig);
    EXPECT_EQ(session.waitForExit(), 128 + sig);
    EXPECT_TRUE(session.terminalRestored());
    EXPECT_NE(fs::last_write_time(file), firstSave) << "no save ran before the signal";
    EXPECT_EQ(session.fileText("DEMO.PUZ"), saved.puzzle);
    EXPECT_EQ(session.fileText("Qx_Grid.Prt"), saved.definition);
    EXPECT_EQ(temporaryFiles(session), std::vector<std::string>{});
  }
}

// A puzzle file with words and no grid yet: many words of six letters from
// eight, which cannot all cross in the small grid of a high fill
// percentage, so the search goes on for a long time before "Not Possible".
std::string slowPuzzleFile() {
  const std::string letters = "ABCDEFGH";
  std::vector<std::string> words;
  for (int i = 0; i < 90; ++i) {
    std::string word;
    for (int k = 0; k < 6; ++k) word += letters[(i * 5 + k * (i % 7 + 1)) % 8];
    words.push_back(word);
  }
  std::string stored;
  for (const std::string& w : words) stored += w + " ";
  const std::string zero = " 0 \r\n";
  std::string file = stored + "\r\nSlow\r\nSLOW.PUZ\r\n " + std::to_string(words.size()) + " \r\n";
  file += "\r\n";  // slot 0
  for (int i = 0; i < 5; ++i) file += zero;
  for (const std::string& w : words) {
    file += w + "\r\n";
    for (int i = 0; i < 5; ++i) file += zero;
  }
  return file + zero + zero + "\r\n";  // no grid, no first word
}

TEST(FaultsJourney, SignalWhileSearchingRestoresTheTerminalAndLeavesFilesWhole) {
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE("signal " + std::to_string(sig));
    PtySession session;
    const std::string puzzle = slowPuzzleFile();
    std::ofstream(fs::path(session.dir()) / "SLOW.PUZ", std::ios::binary) << puzzle;
    ASSERT_TRUE(session.acceptNotice());
    session.send("PSC\r");  // a printer definition saved, no copy
    ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
    const std::string definition = session.fileText("Qx_Grid.Prt");
    ASSERT_EQ(definition.size(), 37u);
    session.send("FRSLOW.PUZ\r");
    ASSERT_TRUE(session.waitForText(10, "(Currently: SLOW.PUZ)"));
    session.send("E");
    ASSERT_TRUE(session.waitForText(10, "E - Enter/Edit Words  ( 90 )"));
    session.send("A");
    ASSERT_TRUE(session.waitForText(5, "you desire to be filled"));
    session.send("\x1b[Z\x1b[Z\x1b[3~\x1b[3~\x1b[3~999\r");
    ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled  ( 999%)"));

    session.send("M");
    ASSERT_TRUE(session.waitForText(25, "Lvl=", milliseconds(10000)));
    ASSERT_TRUE(session.waitForText(23, "Making: Slow"));
    session.signal(sig);
    EXPECT_EQ(session.waitForExit(), 128 + sig);
    EXPECT_TRUE(session.terminalRestored());
    EXPECT_EQ(session.fileText("SLOW.PUZ"), puzzle);
    EXPECT_EQ(session.fileText("Qx_Grid.Prt"), definition);
    EXPECT_EQ(temporaryFiles(session), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace qx::e2e
