// Turns the bytes a terminal sends into the console's key texts: one byte
// for an ordinary key, or 0 and the PC scan code for an extended key. A
// push parser: it is handed bytes and the time they were read, and the
// caller tells it when time passes, so it is a pure function of both.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

class KeyDecoder {
 public:
  // An Esc with nothing after it for this long is the Esc key itself;
  // terminals send the bytes of one key together, far faster than this.
  static constexpr int64_t kEscTimeoutMs = 40;
  // Alt and digits make one character code; a pause this long ends it.
  static constexpr int64_t kAltCodePauseMs = 1000;

  // Bytes read at nowMs (a steady clock in milliseconds).
  void feed(std::string_view bytes, int64_t nowMs);
  // Time has reached nowMs: a lone Esc or an Alt code whose time is up is
  // delivered.
  void advance(int64_t nowMs);
  // The next decoded key text, or empty when none is ready.
  std::string takeKey();
  bool hasKey() const { return !keys_.empty(); }
  // When advance() would next deliver something by time alone.
  std::optional<int64_t> deadline() const;

 private:
  // Decodes keys from the front of pending_; with `timedOut` an incomplete
  // sequence is settled instead of waited for.
  void parse(bool timedOut);
  // Bytes used by the sequence at the front of pending_, 0 when incomplete.
  size_t parseEscape(bool timedOut);
  size_t parseCsi(bool timedOut);
  size_t parseSs3(bool timedOut);
  size_t parseUtf8(bool timedOut);
  void deliver(std::string key);
  void deliverAltDigit(int digit);
  void endAltCode();

  std::string pending_;  // bytes of a key not yet complete
  int64_t pendingSince_ = 0;
  int altCode_ = -1;  // the Alt code being typed, -1 when none
  int64_t lastAltDigitMs_ = 0;
  int64_t nowMs_ = 0;
  std::deque<std::string> keys_;
};

}  // namespace qx
