// What every screen talks to: the screen model plus the keyboard.
#pragma once

#include <string>

#include "platform/screen.h"

namespace qx {

// Key texts: one byte for an ordinary key, or byte 0 and the PC scan code
// for an extended key.
namespace key {
inline const std::string Enter = "\r";
inline const std::string Esc = "\x1b";
inline const std::string Backspace = "\b";
inline const std::string Tab = "\t";
inline const std::string CtrlA = "\x01";
inline const std::string CtrlB = "\x02";
inline const std::string CtrlC = "\x03";
inline std::string extended(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }
inline constexpr int ShiftTabScan = 15;
inline constexpr int F1Scan = 59;  // F1 to F10 are 59 to 68
inline constexpr int HomeScan = 71;
inline constexpr int UpScan = 72;
inline constexpr int PgUpScan = 73;
inline constexpr int LeftScan = 75;
inline constexpr int RightScan = 77;
inline constexpr int EndScan = 79;
inline constexpr int DownScan = 80;
inline constexpr int PgDnScan = 81;
inline constexpr int InsScan = 82;
inline constexpr int DelScan = 83;
inline constexpr int F11Scan = 133;
inline constexpr int F12Scan = 134;
}  // namespace key

class Console : public Screen {
 public:
  // The next key text, or empty when no key waits. Never waits.
  virtual std::string readKey() = 0;
  // Waits, without spending the processor, until a key arrives.
  virtual std::string waitKey() = 0;
  // Called now and then during long work that checks no key (each guarded
  // step of printing and files): a console that paints does so when a paint
  // interval has passed, so the screen never freezes. Keys typed meanwhile
  // stay queued.
  virtual void keepShowing() {}
};

}  // namespace qx
