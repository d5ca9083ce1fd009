#include "platform/ending_signals.h"

namespace qx {

bool catchUnlessIgnored(int sig, void (*handler)(int), int flags, struct sigaction& previous) {
  sigaction(sig, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN) return false;
  struct sigaction action {};
  action.sa_handler = handler;
  // Another ending signal waits until this one is handled: coming in the
  // middle, it would end the program before its handler has put things back.
  sigemptyset(&action.sa_mask);
  for (int ending : kEndingSignals) sigaddset(&action.sa_mask, ending);
  action.sa_flags = flags;
  sigaction(sig, &action, nullptr);
  return true;
}

void ignoreFileSizeSignal() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace qx
