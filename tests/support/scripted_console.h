// A console for tests: keys come from a script, the screen is read back.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/console.h"

namespace qx::test {

// Thrown when the program waits for a key after the script is used up. It
// derives from nothing the program catches, so it ends the test loudly.
struct ScriptExhausted {
  std::string screen;  // the screen at that moment, for the failure message
};

class ScriptedConsole : public Console {
 public:
  // Keys handed out, in order, at waits for a key.
  void keys(const std::vector<std::string>& keys);
  // Typed text, one key per byte.
  void type(const std::string& text);
  // A key that arrives at the n-th read that does not wait (counted from
  // the previous such arrival).
  void keyAfterPolls(int n, const std::string& key);

  std::string readKey() override;
  std::string waitKey() override;
  void keepShowing() override { ++shows_; }

  // Row text with trailing blanks removed; the bytes are code page 437.
  std::string text(int row) const;
  // The whole screen, one line per row, for failure messages.
  std::string dump() const;
  int waitsServed() const { return waits_; }
  int pollsServed() const { return polls_; }
  // Times long work offered the console a paint.
  int showsOffered() const { return shows_; }
  bool scriptUsedUp() const { return waitKeys_.empty(); }

 private:
  struct PollKey {
    int remaining;
    std::string key;
  };
  std::deque<std::string> waitKeys_;
  std::deque<PollKey> pollKeys_;
  int waits_ = 0;
  int polls_ = 0;
  int shows_ = 0;
};

}  // namespace qx::test
