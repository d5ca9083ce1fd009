/*
 * Serves keys from two separate queues, one for reads that wait and one for polls, and turns
 * screen rows into text.
 */
#include "support/scripted_console.h"

namespace qx::test {

void ScriptedConsole::keys(const std::vector<std::string>& keys) {
  waitKeys_.insert(waitKeys_.end(), keys.begin(), keys.end());
}

void ScriptedConsole::type(const std::string& text) {
  for (char c : text) waitKeys_.push_back(std::string(1, c));
}

void ScriptedConsole::keyAfterPolls(int n, const std::string& key) { pollKeys_.push_back({n, key}); }

std::string ScriptedConsole::readKey() {
  ++polls_;
  if (pollKeys_.empty()) return "";
  // Only the front entry counts down: with n = 3, two polls give nothing and the third gives the
  // key.
  if (--pollKeys_.front().remaining > 0) return "";
  std::string k = pollKeys_.front().key;
  pollKeys_.pop_front();
  return k;
}

std::string ScriptedConsole::waitKey() {
  if (waitKeys_.empty()) throw ScriptExhausted{dump()};
  ++waits_;
  std::string k = waitKeys_.front();
  waitKeys_.pop_front();
  return k;
}

std::string ScriptedConsole::text(int row) const {
  std::string t = rowText(row);
  // On a blank row the search finds nothing, and npos + 1 wraps to 0, so the whole row is erased.
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

std::string ScriptedConsole::dump() const {
  std::string all;
  for (int r = 1; r <= kScreenRows; ++r) all += rowText(r) + "\n";
  return all;
}

}  // namespace qx::test
