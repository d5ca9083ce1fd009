// The signal side of the terminal: putting the terminal back when a signal
// ends the program, and waking a wait when the window changes size. The
// handlers use only async-signal-safe calls on state prepared beforehand.
#pragma once

#include <termios.h>

#include <string_view>

namespace qx::terminal_signals {

// Installs the handlers, keeping the modes the terminal had (`original`).
// Call before the terminal library sets up, so it adds no handlers of its
// own for these signals.
void install(const termios& original);
// From now on an ending signal writes `restoreBytes` (the escape sequences
// that leave full-screen mode) and sets the original modes again.
void arm(std::string_view restoreBytes);
// The terminal has been put back by normal means; a signal need not.
void disarm();

// Readable after each change of window size, so a wait can include it.
int wakeFd();
// True once for each change of window size since the last call; empties
// the wake descriptor.
bool takeResize();

// Ends the program as the signal would (with the terminal already put
// back), after removing the temporary files of writes in progress.
[[noreturn]] void endAs(int signal);

}  // namespace qx::terminal_signals
