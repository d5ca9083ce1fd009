// The command line on a real terminal: the progress line of a long search
// on standard error, and Ctrl+C stopping it by the search's own Esc path
// without touching the terminal's modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bench_cases.h"
#include "support/pty_session.h"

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
  // The crowded list ends Not Possible after many backtracks; searched with
  // seed after seed, it runs for minutes.
  PtySession session(25, 80, {"make", "-w", "-", "-f", "120", "--tries", "10000", "-o", "crowded.puz"});
  session.send(std::string(bench::kCrowdedWords) + "\n");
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
  EXPECT_FALSE(fs::exists(fs::path(session.dir()) / "crowded.puz"));
  EXPECT_TRUE(session.terminalRestored());  // never changed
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

}  // namespace
}  // namespace qx::e2e
