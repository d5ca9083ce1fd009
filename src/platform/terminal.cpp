#include "platform/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/clock.h"
#include "platform/terminal_signals.h"

namespace qx {
namespace {

// Glyphs go out as UTF-8, whatever the environment's locale says.
void useUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// A terminfo string without its padding marks ("$<5>"), or empty.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

}  // namespace

Terminal::Terminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw TerminalUnavailable("needs a terminal to run in");
  useUtf8Locale();
  // These modes are what a signal puts back, so they must be the real ones.
  termios original{};
  if (tcgetattr(STDIN_FILENO, &original) != 0)
    throw TerminalUnavailable(std::string("cannot read the terminal's modes: ") + std::strerror(errno));
  terminal_signals::install(original);
  screen_ = newterm(nullptr, stdout, stdin);
  // A terminal that cannot place the cursor (TERM=dumb) cannot show the
  // screen. Nothing has been written to it yet; its modes are put back.
  if (screen_ != nullptr && capability("cup").empty()) {
    delscreen(screen_);
    screen_ = nullptr;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &original);
  }
  if (screen_ == nullptr) throw TerminalUnavailable("cannot drive this kind of terminal (see TERM)");
  active_ = true;
  raw();  // Ctrl+C, Ctrl+S and the rest arrive as bytes
  noecho();
  nonl();
  typeahead(-1);  // never cut a paint short because a key is waiting
  leaveok(stdscr, TRUE);
  curs_set(0);  // the screens draw their own cursor
  canBlink_ = !capability("blink").empty();
  setUpGlyphsAndColours();
  // Printed if a signal ends the program: plain colours, the screen as it
  // was before, and the cursor. The cursor comes last: leaving the
  // alternate screen may restore a cursor saved while it was hidden.
  showCursor_ = capability("cnorm");
  terminal_signals::arm(capability("sgr0") + capability("rmcup") + showCursor_);
  updateSize();
}

Terminal::~Terminal() { restore(); }

void Terminal::restore() {
  if (!active_) return;
  active_ = false;
  endwin();
  std::fputs(showCursor_.c_str(), stdout);  // after endwin's rmcup, as above
  std::fflush(stdout);
  terminal_signals::disarm();
  delscreen(screen_);
  screen_ = nullptr;
}

std::string Terminal::readKey() {
  const int64_t now = steadyMilliseconds();
  followResize();
  if (now - lastInputCheckMs_ >= kInputCheckIntervalMs) {
    lastInputCheckMs_ = now;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) > 0) readInput();
  }
  decoder_.advance(now);
  if (now - lastPaintMs_ >= kPaintIntervalMs) paint(now);
  return nextKey();
}

std::string Terminal::waitKey() {
  for (;;) {
    followResize();
    const int64_t now = steadyMilliseconds();
    decoder_.advance(now);
    paint(now);
    if (std::string key = nextKey(); !key.empty()) return key;
    int timeout = -1;
    if (const auto deadline = decoder_.deadline())
      timeout = static_cast<int>(std::max<int64_t>(0, *deadline - now));
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_signals::wakeFd(), POLLIN, 0}};
    if (poll(fds, 2, timeout) > 0 && fds[0].revents != 0) readInput();
  }
}

void Terminal::keepShowing() {
  const int64_t now = steadyMilliseconds();
  if (now - lastPaintMs_ < kPaintIntervalMs) return;
  followResize();
  paint(now);
}

std::string Terminal::nextKey() {
  dropKeysWhileTooSmall();
  return decoder_.takeKey();
}

void Terminal::dropKeysWhileTooSmall() {
  if (!tooSmall_) return;
  while (decoder_.hasKey()) decoder_.takeKey();  // nothing may happen unseen
}

void Terminal::readInput() {
  char buffer[256];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n > 0) {
    decoder_.feed(std::string_view(buffer, static_cast<size_t>(n)), steadyMilliseconds());
    dropKeysWhileTooSmall();  // typed before the window grows again
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    // The terminal has gone away: end as a hang-up would.
    restore();
    terminal_signals::endAs(SIGHUP);
  }
}

void Terminal::followResize() {
  if (!terminal_signals::takeResize()) return;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  updateSize();
}

void Terminal::updateSize() {
  tooSmall_ = LINES < kScreenRows || COLS < kScreenCols;
  tooSmallShown_ = false;
  fullRedraw_ = true;
}

}  // namespace qx
