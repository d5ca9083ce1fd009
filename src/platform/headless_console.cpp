#include "platform/headless_console.h"

#include <csignal>
#include <iterator>

#include "platform/ending_signals.h"
#include "platform/pending_file.h"

namespace qx {

namespace {

// SIGINT stops the search; SIGTERM and SIGHUP end the program as they would,
// but not before a half-written temporary file is removed.
struct sigaction previous[std::size(kEndingSignals)];
bool caught[std::size(kEndingSignals)];

volatile sig_atomic_t interruptArrived = 0;

void onSignal(int sig) {
  if (sig == SIGINT) {
    interruptArrived = 1;
    return;
  }
  removePendingTemporaryFile();
  signal(sig, SIG_DFL);
  raise(sig);  // delivered when this handler returns
}

}  // namespace

HeadlessConsole::HeadlessConsole() {
  interruptArrived = 0;
  for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], nullptr, &previous[i]);
    caught[i] = previous[i].sa_handler != SIG_IGN;  // a signal the program was started to ignore stays so
    if (!caught[i]) continue;
    struct sigaction action {};
    action.sa_handler = onSignal;
    // A second ending signal waits until the first has removed the file.
    sigemptyset(&action.sa_mask);
    for (int ending : kEndingSignals) sigaddset(&action.sa_mask, ending);
    sigaction(kEndingSignals[i], &action, nullptr);
  }
}

HeadlessConsole::~HeadlessConsole() {
  if (!catchesSignals_) return;
  for (size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (caught[i]) sigaction(kEndingSignals[i], &previous[i], nullptr);
}

std::string HeadlessConsole::readKey() {
  if (interrupted()) return key::Esc;
  if (tick_ && ++polls_ % kPollsPerTick == 0) tick_();
  return {};
}

std::string HeadlessConsole::waitKey() { return key::Esc; }

bool HeadlessConsole::interrupted() const { return stopped_ || (catchesSignals_ && interruptArrived != 0); }

}  // namespace qx
