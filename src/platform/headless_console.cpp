#include "platform/headless_console.h"

#include <csignal>

namespace qx {

namespace {

volatile sig_atomic_t interruptArrived = 0;
struct sigaction previousInterrupt {};
bool caught = false;

void onInterrupt(int) { interruptArrived = 1; }

}  // namespace

HeadlessConsole::HeadlessConsole() {
  interruptArrived = 0;
  sigaction(SIGINT, nullptr, &previousInterrupt);
  if (previousInterrupt.sa_handler == SIG_IGN) return;  // started in the background
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  caught = true;
}

HeadlessConsole::~HeadlessConsole() {
  if (caught) sigaction(SIGINT, &previousInterrupt, nullptr);
  caught = false;
}

std::string HeadlessConsole::readKey() {
  if (interruptArrived) return key::Esc;
  if (tick_ && ++polls_ % kPollsPerTick == 0) tick_();
  return {};
}

std::string HeadlessConsole::waitKey() { return key::Esc; }

bool HeadlessConsole::interrupted() const { return interruptArrived != 0; }

}  // namespace qx
