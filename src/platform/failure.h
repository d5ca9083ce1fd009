// Failures reported by the platform, and the guard that lets the user retry
// or abort a failed step. Lives beside the platform so that every subsystem
// can guard a step without knowing who shows the error.
#pragma once

#include <functional>
#include <new>
#include <stdexcept>
#include <utility>

#include "platform/console.h"

namespace qx {

// The program's own error numbers.
namespace err {
inline constexpr int IllegalFunctionCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int OutOfStringSpace = 14;
inline constexpr int DeviceTimeout = 24;
inline constexpr int DeviceFault = 25;
inline constexpr int OutOfPaper = 27;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int BadFileName = 64;
inline constexpr int TooManyFiles = 67;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int DiskMediaError = 72;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
}  // namespace err

// A failure of a file, device or computation, carrying its error number.
struct PlatformError {
  int code;
};

// Thrown by the error handler when the user chooses Abort; caught only by
// the file menu loop (while it is active) and the main menu entry.
struct AbortToMenu {};

// Runs steps under the installed error handler. Without a handler (before
// start-up has switched it on) failures pass through to the caller.
class ErrorGuard {
 public:
  // The handler shows the error and returns for Retry or throws AbortToMenu.
  using Handler = std::function<void(int code)>;

  // Steps come in long runs between key checks (the lines of many printed
  // copies, a big file): before each, the console may paint.
  explicit ErrorGuard(Console& console) : console_(console) {}

  void install(Handler handler) { handler_ = std::move(handler); }
  bool active() const { return static_cast<bool>(handler_); }

  // Runs one step; on a platform failure asks the handler and, on Retry,
  // runs the same step again.
  template <class Step>
  void step(Step&& run) {
    console_.keepShowing();
    for (;;) {
      try {
        run();
        return;
      } catch (const PlatformError& e) {
        if (!handler_) throw;
        handler_(e.code);
      }
    }
  }

  // The fallback around a whole menu command: also turns the failures that
  // no step guard sees (memory, subscripts) into error numbers. Retry runs
  // the command again.
  template <class Command>
  void command(Command&& run) {
    for (;;) {
      int code = 0;
      try {
        run();
        return;
      } catch (const PlatformError& e) {
        code = e.code;
      } catch (const std::bad_alloc&) {
        code = err::OutOfMemory;
      } catch (const std::length_error&) {
        code = err::OutOfStringSpace;
      } catch (const std::out_of_range&) {
        code = err::SubscriptOutOfRange;
      }
      if (!handler_) throw PlatformError{code};
      handler_(code);
    }
  }

 private:
  Console& console_;
  Handler handler_;
};

}  // namespace qx
