// Runs the real qx_grid on a pseudo-terminal and reads its screen back
// through libvterm, a real terminal emulator, for end-to-end journeys.
//
//   PtySession session;                       // 80 x 25, xterm-256color
//   ASSERT_TRUE(session.waitForText(19, "___"));
//   session.send("RUN");
//   ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
//   EXPECT_EQ(session.textAt(8, 34, 31), "A - Area Desired Filled  ( 80%)");
//   session.send(PtySession::kLeft);
//   session.send("q");
//   EXPECT_EQ(session.waitForExit(), 0);
//   EXPECT_TRUE(session.terminalRestored());
//
// Every session runs in a fresh temporary directory of its own (dir(),
// removed afterwards), with TERM=xterm-256color, LANG=C.UTF-8, and a
// stand-in `lp` first on PATH: its n-th call (1, 2, ...) leaves its
// arguments, one a line, in lp.<n>.args and its input in lp.<n>.input.
// Waits never hang: each has a timeout, after which the test fails with
// the screen in the message. Rows and columns are 1-based.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace qx::e2e {

using std::chrono::milliseconds;

// How one cell looks: palette index of the colours (-1 for the terminal's
// default), and the attributes.
struct CellLook {
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
};

class PtySession {
 public:
  // What the keys send on an xterm in normal cursor mode.
  static constexpr std::string_view kUp = "\x1b[A", kDown = "\x1b[B", kRight = "\x1b[C", kLeft = "\x1b[D";
  static constexpr std::string_view kEsc = "\x1b", kEnter = "\r", kBackspace = "\x7f", kTab = "\t";
  static constexpr milliseconds kDefaultTimeout{5000};
  // Quiet that ends a paint which came in several pieces.
  static constexpr milliseconds kPaintSettle{30};

  // `args` go to the program after its name; with none it is the
  // interactive program.
  explicit PtySession(int rows = 25, int cols = 80, const std::vector<std::string>& args = {});
  // Kills the program if it still runs, and removes the directory.
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Bytes as the terminal would send them for typed keys.
  void send(std::string_view bytes);
  // Waits until row r holds `text` (anywhere in it, trailing blanks of the
  // row included; row 0: on any row) and the output has paused for
  // kPaintSettle. On timeout records a test failure with the screen and returns
  // false.
  bool waitForText(int r, std::string_view text, milliseconds timeout = kDefaultTimeout);
  // Waits until row r holds `text` at any moment (row 0: any row), without
  // waiting for the output to pause: for screens that keep changing while
  // the program works. On timeout records a test failure and returns false.
  bool seesText(int r, std::string_view text, milliseconds timeout = kDefaultTimeout);
  // Waits for the start-up notice, types RUN and waits for the main menu.
  bool acceptNotice();
  // On the Define Printer screen: C, one copy, and back at the main menu.
  bool continueAndPrintOneCopy();
  // Takes in output until the program has been quiet for `quiet`, at most
  // for `limit`; for checking that something did NOT change.
  void settle(milliseconds quiet = milliseconds(300), milliseconds limit = kDefaultTimeout);

  // Row r as UTF-8, trailing blanks removed.
  std::string row(int r) const;
  // `length` columns of row r from column `col`, as UTF-8.
  std::string textAt(int r, int col, int length) const;
  CellLook cell(int r, int col) const;
  // Every row, numbered, for failure messages.
  std::string screen() const;

  // Changes the window size, as dragging a terminal window does.
  void resize(int rows, int cols);
  // Sends a signal to the program from outside.
  void signal(int sig);
  // Waits for the program to end: its exit status, 128 + the signal that
  // ended it, or -1 (and a test failure) on timeout, after killing it.
  int waitForExit(milliseconds timeout = kDefaultTimeout);
  // After the end: the alternate screen was left, the cursor shows again,
  // and the terminal's modes are those it had before the start.
  bool terminalRestored() const;

  // Processor time the program has used so far, to the nanosecond (the
  // scheduler's own count, not the 10 ms ticks of the usage figures).
  std::chrono::nanoseconds processorTime() const;

  const std::string& dir() const { return dir_; }
  // Content of a file in dir(), empty when there is none.
  std::string fileText(const std::string& name) const;

 private:
  // Feeds output read within `wait` to the emulator; false when none came.
  bool pump(milliseconds wait);
  // Row r (0: any row) holds `text`, trailing blanks counted.
  bool holds(int r, std::string_view text) const;
  void timedOut(int r, std::string_view text, milliseconds timeout) const;
  friend struct EmulatorEvents;

  std::string dir_;
  int masterFd_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  int rows_;
  int cols_;
  VTerm* vt_ = nullptr;
  VTermScreen* vtScreen_ = nullptr;
  termios startModes_{};
  bool altScreen_ = false;
  bool cursorVisible_ = true;
};

}  // namespace qx::e2e
