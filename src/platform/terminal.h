// The console on a real terminal, through ncursesw: paints the screen model
// (code page 437 glyphs as Unicode, the PC colours, blinking) and decodes
// the terminal's key bytes into key texts. Painting is batched: readKey
// paints at most about 60 times a second, every wait for a key paints
// first, and long work without key checks paints as often through
// keepShowing, so many screen writes cost memory writes, not terminal output.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/console.h"
#include "platform/key_decoder.h"

struct screen;  // ncurses' SCREEN

namespace qx {

// There is no terminal that the program can take over; what() says why.
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Terminal : public Console {
 public:
  // Takes over the terminal: full screen, raw keys (Ctrl+C is a key), no
  // echo, no cursor. Throws TerminalUnavailable, leaving the terminal as it
  // was, when there is no usable terminal.
  Terminal();
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Gives the terminal back as it was. Safe to call more than once.
  void restore();

  std::string readKey() override;
  std::string waitKey() override;
  void keepShowing() override;

  // Milliseconds between paints while the program runs.
  static constexpr int64_t kPaintIntervalMs = 16;
  // readKey looks at the terminal at most this often.
  static constexpr int64_t kInputCheckIntervalMs = 2;

  // Paints that sent changes to the terminal so far, for measuring.
  uint64_t paints() const { return paints_; }

 private:
  void setUpGlyphsAndColours();
  void paint(int64_t nowMs);
  void paintCell(int row, int col, const Cell& cell);
  void showTooSmall();
  // Follows a change of window size, if there was one.
  void followResize();
  void updateSize();
  void readInput();
  // The next key, none while the window is too small to show the screen.
  std::string nextKey();
  void dropKeysWhileTooSmall();

  struct screen* screen_ = nullptr;
  bool active_ = false;
  KeyDecoder decoder_;
  int64_t lastPaintMs_ = 0;
  int64_t lastInputCheckMs_ = 0;

  // What the terminal shows, so only changed cells are painted.
  std::array<std::array<Cell, kScreenCols>, kScreenRows> shown_{};
  uint64_t paintedVersion_ = 0;
  uint64_t paints_ = 0;
  bool fullRedraw_ = true;
  bool tooSmall_ = false;
  bool tooSmallShown_ = false;

  std::array<wchar_t, 256> glyphs_{};
  // ncurses colour pair of each (foreground 0 to 15, background 0 to 7);
  // 0 when not made yet.
  std::array<std::array<short, 8>, 16> pairs_{};
  short nextPair_ = 1;
  bool colours_ = false;
  bool brightColours_ = false;
  bool canBlink_ = false;
  std::string showCursor_;  // the terminal's sequence to show the cursor again
};

}  // namespace qx
