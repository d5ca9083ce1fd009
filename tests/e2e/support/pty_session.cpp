/*
 * Starts a program on a pseudo-terminal and keeps a picture of its screen in libvterm. Output
 * reaches the emulator only through pump, so the readers, such as textAt and cell, show what has
 * been pumped so far; the waits pump and look again until a deadline. The emulator calls back
 * during pump to answer the program's queries and to keep the two flags that terminalRestored
 * reads. That check therefore belongs after waitForExit, which takes in the last output.
 */
#include "support/pty_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/cp437.h"

namespace qx::e2e {

namespace fs = std::filesystem;

namespace {

// Records each call's arguments and input in the session's directory.
constexpr const char* kLpScript = R"(#!/bin/sh
dir=$(dirname "$0")/..
n=1
while [ -e "$dir/lp.$n.args" ]; do n=$((n + 1)); done
printf '%s\n' "$@" > "$dir/lp.$n.args"
cat > "$dir/lp.$n.input"
)";

// The default mark is separate from the colour's kind in libvterm, so it is tested first;
// otherwise a default colour could be reported as an index or as -2.
int paletteIndex(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return -2;  // a direct colour, which the program never asks for
}

std::string makeTemporaryDirectory() {
  // mkdtemp overwrites the six X's in place, so the string returned is the name of the directory
  // made.
  std::string pattern = (fs::temp_directory_path() / "qx_e2e_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
  return pattern;
}

}  // namespace

// libvterm's calls back into the session.
struct EmulatorEvents {
  static int setTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* session = static_cast<PtySession*>(user);
    if (prop == VTERM_PROP_ALTSCREEN) session->altScreen_ = value->boolean;
    if (prop == VTERM_PROP_CURSORVISIBLE) session->cursorVisible_ = value->boolean;
    return 1;
  }
  // Answers the program's queries (cursor position and the like).
  static void output(const char* bytes, size_t length, void* user) {
    auto* session = static_cast<PtySession*>(user);
    // The descriptor is still -1 while the constructor resets the emulator, before there is a
    // program to answer.
    if (session->masterFd_ >= 0) {
      [[maybe_unused]] ssize_t ignored = write(session->masterFd_, bytes, length);
    }
  }
};

namespace {
// The slots go by position and the fourth is the one for terminal properties; libvterm skips the
// null ones.
const VTermScreenCallbacks kScreenCallbacks = {
    nullptr, nullptr, nullptr, EmulatorEvents::setTermProp, nullptr, nullptr, nullptr, nullptr,
};
}  // namespace

PtySession::PtySession(int rows, int cols, const std::vector<std::string>& args)
    : dir_(makeTemporaryDirectory()), rows_(rows), cols_(cols) {
  fs::create_directory(fs::path(dir_) / "bin");
  const fs::path lp = fs::path(dir_) / "bin" / "lp";
  std::ofstream(lp) << kLpScript;
  fs::permissions(lp, fs::perms::owner_all);

  vt_ = vterm_new(rows, cols);
  vterm_set_utf8(vt_, 1);
  vtScreen_ = vterm_obtain_screen(vt_);
  // Without a second buffer libvterm would not follow a switch to the alternate screen, and
  // altScreen_ could not tell whether the program left it.
  vterm_screen_enable_altscreen(vtScreen_, 1);
  vterm_screen_set_callbacks(vtScreen_, &kScreenCallbacks, this);
  vterm_output_set_callback(vt_, EmulatorEvents::output, this);
  vterm_screen_reset(vtScreen_, 1);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  const std::string path = dir_ + "/bin:" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  // The modes of a fresh terminal, which the program must leave as it found
  // them.
  int scratchMaster = -1, scratchSlave = -1;
  // A scratch pair is opened just to read the modes the system gives a new terminal. The real one
  // is then created with these same modes, which gives terminalRestored an exact value to compare
  // with.
  if (openpty(&scratchMaster, &scratchSlave, nullptr, nullptr, nullptr) != 0 ||
      tcgetattr(scratchSlave, &startModes_) != 0)
    throw std::runtime_error("openpty failed");
  close(scratchMaster);
  close(scratchSlave);
  pid_ = forkpty(&masterFd_, nullptr, &startModes_, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    // From here to execv this is the child. It works in dir_, so files it writes under relative
    // names can be read with fileText. A failure leaves by _exit, which skips the exit handlers
    // and buffers copied from the test process, and shows up in waitForExit as 126 or 127.
    if (chdir(dir_.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    // Either of these would take precedence over LANG.
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    setenv("PATH", path.c_str(), 1);
    setenv("HOME", dir_.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(QX_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(QX_BINARY, argv.data());
    _exit(127);
  }
  // Reads must not block, because pump reads until nothing is left. Writes must not either: if the
  // program were itself stuck writing output, both sides would wait for ever.
  fcntl(masterFd_, F_SETFL, fcntl(masterFd_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
  // After waitForExit has collected the program its pid may belong to another process, so it must
  // not be signalled.
  if (!exited_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (masterFd_ >= 0) close(masterFd_);
  vterm_free(vt_);
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

void PtySession::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(masterFd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EAGAIN) {
      pump(milliseconds(10));  // let the program read
      continue;
    }
    if (n <= 0) {
      ADD_FAILURE() << "cannot send to the program: " << std::strerror(errno);
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

bool PtySession::pump(milliseconds wait) {
  pollfd output{masterFd_, POLLIN, 0};
  // Waits only for the first bytes; the loop below then takes all that is there without waiting.
  if (poll(&output, 1, static_cast<int>(wait.count())) <= 0) return false;
  bool any = false;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(masterFd_, buffer, sizeof buffer);
    if (n <= 0) break;  // drained, or the program's side is closed
    vterm_input_write(vt_, buffer, static_cast<size_t>(n));
    any = true;
  }
  if (!any && (output.revents & (POLLHUP | POLLERR))) {
    // Nothing more will come; don't spin on a closed terminal.
    std::this_thread::sleep_for(wait);
  }
  return any;
}

bool PtySession::holds(int r, std::string_view text) const {
  // Row 0 gives the range 1 to rows_, while row 19 gives 19 to 19. Each row is searched alone, so
  // text that wraps onto the next row is not found.
  for (int i = (r == 0 ? 1 : r); i <= (r == 0 ? rows_ : r); ++i) {
    if (textAt(i, 1, cols_).find(text) != std::string::npos) return true;  // trailing blanks count
  }
  return false;
}

void PtySession::timedOut(int r, std::string_view text, milliseconds timeout) const {
  ADD_FAILURE() << "waited " << timeout.count() << " ms for \"" << text << "\" on "
                << (r == 0 ? std::string("any row") : "row " + std::to_string(r)) << "; the screen:\n"
                << screen();
}

// Text that vanishes while the paint settles doesn't count, and the wait goes on. The settling
// takes up to about 300 ms and may run past the deadline. The screen is looked at before the time
// is, so even a zero timeout gets one look.
bool PtySession::waitForText(int r, std::string_view text, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // A paint may come in several pieces: take in the rest before saying yes.
    if (holds(r, text) && (settle(kPaintSettle, kPaintSettle * 10), holds(r, text))) return true;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pump(std::min(left, milliseconds(50)));
  }
  timedOut(r, text, timeout);
  return false;
}

bool PtySession::seesText(int r, std::string_view text, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (holds(r, text)) return true;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pump(std::min(left, milliseconds(50)));
  }
  timedOut(r, text, timeout);
  return false;
}

bool PtySession::acceptNotice() {
  if (!waitForText(19, "___")) return false;
  send("RUN");
  return waitForText(8, "A - Area Desired Filled");
}

bool PtySession::continueAndPrintOneCopy() {
  send("C");
  if (!waitForText(6, "How many copies")) return false;
  send("1\r");
  return waitForText(8, "A - Area Desired Filled");
}

void PtySession::settle(milliseconds quiet, milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Each piece of output starts the quiet period afresh. The limit is checked only between pumps,
  // so the last one may overrun it by up to `quiet`.
  while (std::chrono::steady_clock::now() < deadline && pump(quiet)) {
  }
}

std::string PtySession::textAt(int r, int col, int length) const {
  std::string out;
  // Counts columns, not bytes: a "║" is one column but three bytes of UTF-8. Columns past the
  // right edge are left out, so the result may be shorter than asked.
  for (int c = col; c < col + length && c <= cols_; ++c) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(vtScreen_, VTermPos{r - 1, c - 1}, &cell);
    appendUtf8(out, cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]));
  }
  return out;
}

std::string PtySession::row(int r) const {
  std::string text = textAt(r, 1, cols_);
  // For a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

CellLook PtySession::cell(int r, int col) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(vtScreen_, VTermPos{r - 1, col - 1}, &cell);
  CellLook look;
  look.fg = paletteIndex(cell.fg, true);
  look.bg = paletteIndex(cell.bg, false);
  look.bold = cell.attrs.bold;
  look.blink = cell.attrs.blink;
  look.underline = cell.attrs.underline != 0;
  look.reverse = cell.attrs.reverse;
  return look;
}

std::string PtySession::screen() const {
  std::ostringstream out;
  for (int r = 1; r <= rows_; ++r) out << (r < 10 ? " " : "") << r << "|" << row(r) << "\n";
  return out.str();
}

void PtySession::resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  vterm_set_size(vt_, rows, cols);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  ioctl(masterFd_, TIOCSWINSZ, &size);  // the kernel tells the program
}

void PtySession::signal(int sig) { kill(pid_, sig); }

int PtySession::waitForExit(milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  for (;;) {
    // Output is taken in while waiting, since a program blocked on a full terminal could never
    // end.
    pump(milliseconds(20));
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << "the program did not end within " << timeout.count() << " ms; the screen:\n"
                    << screen();
      return -1;  // the destructor kills it
    }
  }
  exited_ = true;
  while (pump(milliseconds(20))) {
  }  // what it wrote last
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // For example, a program ended by SIGTERM (15) gives 143.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

bool PtySession::terminalRestored() const {
  // The master reads the modes of the program's side (stty -g there).
  termios modes{};
  // Compared field by field, because the structure may hold padding bytes that differ between
  // equal modes.
  const bool modesAgain =
      tcgetattr(masterFd_, &modes) == 0 && modes.c_iflag == startModes_.c_iflag &&
      modes.c_oflag == startModes_.c_oflag && modes.c_cflag == startModes_.c_cflag &&
      modes.c_lflag == startModes_.c_lflag &&
      std::equal(std::begin(modes.c_cc), std::end(modes.c_cc), std::begin(startModes_.c_cc));
  return !altScreen_ && cursorVisible_ && modesAgain;
}

std::chrono::nanoseconds PtySession::processorTime() const {
  // The first field: nanoseconds spent on a processor.
  std::ifstream in("/proc/" + std::to_string(pid_) + "/schedstat");
  // Stays -1 if the file can't be opened, as after waitForExit has collected the program; 0
  // remains a valid reading.
  long long onProcessor = -1;
  in >> onProcessor;
  if (onProcessor < 0) throw std::runtime_error("no processor time for the program in /proc");
  return std::chrono::nanoseconds(onProcessor);
}

std::string PtySession::fileText(const std::string& name) const {
  std::ifstream in(fs::path(dir_) / name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace qx::e2e
