// The console without a terminal: the screen model stays in memory, no key
// is ever typed, and nothing of the terminal is touched. An interrupt
// (SIGINT, Ctrl+C where there is a terminal, or a stop asked for) arrives
// as Esc, so a search stops by its own Esc path.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/console.h"

namespace qx {

class HeadlessConsole : public Console {
 public:
  // Catches SIGINT while it lives, and SIGTERM and SIGHUP to remove a
  // half-written temporary file before they end the program (signals the
  // program was started to ignore stay ignored); the previous handling
  // comes back with the destructor.
  HeadlessConsole();
  // One of many at once (a server's requests, each on a thread of its
  // own): it catches no signal, and only stop() ends its search.
  struct WithoutSignals {};
  explicit HeadlessConsole(WithoutSignals) : catchesSignals_(false) {}
  ~HeadlessConsole() override;
  HeadlessConsole(const HeadlessConsole&) = delete;
  HeadlessConsole& operator=(const HeadlessConsole&) = delete;

  // Esc once an interrupt has arrived, else nothing. Every kPollsPerTick-th
  // call runs the tick, so a long search can report how it goes.
  std::string readKey() override;
  // Nobody is there to answer a wait: it gives Esc at once.
  std::string waitKey() override;

  bool interrupted() const;
  // From now on the search sees an interrupt (its time budget is spent).
  void stop() { stopped_ = true; }
  void onTick(std::function<void()> tick) { tick_ = std::move(tick); }

  static constexpr uint32_t kPollsPerTick = 256;

 private:
  bool catchesSignals_ = true;
  bool stopped_ = false;
  std::function<void()> tick_;
  uint32_t polls_ = 0;
};

}  // namespace qx
