// Painting the screen model into the terminal: glyphs, colours, and the
// notice shown while the window is too small.
#include <curses.h>

#include <cstdio>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/terminal.h"

namespace qx {
namespace {

// The PC palette's order (blue before red) in curses colour numbers.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int kBright = 8;
constexpr int kBlink = 16;

}  // namespace

void Terminal::setUpGlyphsAndColours() {
  for (int code = 0; code < 256; ++code) {
    wchar_t glyph = static_cast<wchar_t>(cp437ToUnicode(static_cast<uint8_t>(code)));
    // A glyph the locale would not draw one column wide would shift the row.
    if (code == 0 || wcwidth(glyph) != 1) glyph = code == 0 ? L' ' : L'?';
    glyphs_[code] = glyph;
  }
  colours_ = has_colors() && start_color() == OK;
  brightColours_ = colours_ && COLORS >= 16;
}

void Terminal::paintCell(int row, int col, const Cell& cell) {
  attr_t attrs = A_NORMAL;
  short pair = 0;
  const int fg = cell.fg & 15;
  const int bg = cell.bg & 7;
  if (colours_) {
    short& made = pairs_[fg][bg];
    if (made == 0 && nextPair_ < COLOR_PAIRS) {
      const short fgColour =
          static_cast<short>(kCursesColour[fg & 7] + (brightColours_ && (fg & kBright) ? 8 : 0));
      if (init_pair(nextPair_, fgColour, kCursesColour[bg]) == OK) made = nextPair_++;
    }
    pair = made;
    if ((fg & kBright) && !brightColours_) attrs |= A_BOLD;
  } else {
    if (fg & kBright) attrs |= A_BOLD;
    if (bg != 0) attrs |= A_REVERSE;
  }
  // Where the terminal cannot blink, blinking text is underlined instead.
  if (cell.fg & kBlink) attrs |= canBlink_ ? A_BLINK : A_UNDERLINE;
  const wchar_t text[2] = {glyphs_[cell.code], L'\0'};
  cchar_t shown;
  setcchar(&shown, text, attrs, pair, nullptr);
  mvwadd_wch(stdscr, row, col, &shown);
}

void Terminal::paint(int64_t nowMs) {
  lastPaintMs_ = nowMs;
  if (tooSmall_) {
    if (!tooSmallShown_) showTooSmall();
    return;
  }
  if (!fullRedraw_ && version() == paintedVersion_) return;
  if (fullRedraw_) {
    werase(stdscr);
    clearok(curscr, TRUE);
  }
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenCols; ++c) {
      const Cell& cell = cellAt(r + 1, c + 1);
      if (fullRedraw_ || shown_[r][c] != cell) {
        paintCell(r, c, cell);
        shown_[r][c] = cell;
      }
    }
  }
  wnoutrefresh(stdscr);
  doupdate();
  ++paints_;
  fullRedraw_ = false;
  paintedVersion_ = version();
}

void Terminal::showTooSmall() {
  char notice[96];
  std::snprintf(notice, sizeof notice, "Qx_Grid needs a window of at least %d x %d; this one is %dx%d",
                kScreenCols, kScreenRows, COLS, LINES);
  werase(stdscr);
  mvwaddstr(stdscr, 0, 0, notice);  // wraps onto more rows in a narrow window
  wnoutrefresh(stdscr);
  doupdate();
  tooSmallShown_ = true;
}

}  // namespace qx
