#include "platform/key_decoder.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/cp437.h"

namespace qx {
namespace {

// Longest escape sequence worth waiting for; anything longer is noise.
constexpr size_t kMaxSequence = 32;

// Keys named by the final byte of ESC [ ... or ESC O ..., with no number or
// the number 1 before any modifiers (which are ignored: Ctrl+Up is Up).
struct FinalKey {
  char final;
  int scan;
};
constexpr FinalKey kFinalKeys[] = {
    {'A', key::UpScan},        // xterm, linux, rxvt, tmux, screen: ESC [ A; application cursor: ESC O A
    {'B', key::DownScan},      // as Up: ESC [ B, ESC O B
    {'C', key::RightScan},     // as Up: ESC [ C, ESC O C
    {'D', key::LeftScan},      // as Up: ESC [ D, ESC O D
    {'a', key::UpScan},        // rxvt Shift+Up ESC [ a, Ctrl+Up ESC O a
    {'b', key::DownScan},      // rxvt Shift/Ctrl+Down
    {'c', key::RightScan},     // rxvt Shift/Ctrl+Right
    {'d', key::LeftScan},      // rxvt Shift/Ctrl+Left
    {'H', key::HomeScan},      // xterm: ESC [ H, ESC O H
    {'F', key::EndScan},       // xterm: ESC [ F, ESC O F
    {'P', key::F1Scan},        // xterm, VT220: ESC O P; xterm modified: ESC [ 1 ; 2 P
    {'Q', key::F1Scan + 1},    // F2 as F1
    {'R', key::F1Scan + 2},    // F3 as F1
    {'S', key::F1Scan + 3},    // F4 as F1
    {'Z', key::ShiftTabScan},  // every terminal: ESC [ Z
};

// Keys named by the number of ESC [ n ~ (rxvt ends the Shift, Ctrl and
// Ctrl+Shift forms with $, ^ and @ instead, xterm adds ; and a modifier).
struct NumberKey {
  int number;
  int scan;
};
constexpr NumberKey kNumberKeys[] = {
    {1, key::HomeScan},     // VT220, linux console, tmux, screen
    {2, key::InsScan},      // every terminal
    {3, key::DelScan},      // every terminal
    {4, key::EndScan},      // VT220, linux console, tmux, screen
    {5, key::PgUpScan},     // every terminal
    {6, key::PgDnScan},     // every terminal
    {7, key::HomeScan},     // rxvt
    {8, key::EndScan},      // rxvt
    {11, key::F1Scan},      // rxvt, old xterm, putty
    {12, key::F1Scan + 1},  // rxvt, old xterm, putty
    {13, key::F1Scan + 2},  // rxvt, old xterm, putty
    {14, key::F1Scan + 3},  // rxvt, old xterm, putty
    {15, key::F1Scan + 4},  // every terminal
    {17, key::F1Scan + 5},  // every terminal
    {18, key::F1Scan + 6},  // every terminal
    {19, key::F1Scan + 7},  // every terminal
    {20, key::F1Scan + 8},  // every terminal
    {21, key::F1Scan + 9},  // every terminal
    {23, key::F11Scan},     // every terminal
    {24, key::F12Scan},     // every terminal
};

// The linux console sends F1 to F5 as ESC [ [ A to ESC [ [ E.
constexpr char kLinuxFirstFKey = 'A';
constexpr char kLinuxLastFKey = 'E';

// ESC O and a final byte from the numeric key pad in application mode
// (xterm, VT220): the key's own character.
constexpr std::string_view kKeypadFinals = "jklmnopqrstuvwxy";
constexpr std::string_view kKeypadChars = "*+,-./0123456789";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isParameterByte(char c) { return c >= 0x30 && c <= 0x3F; }
// '$' would be an intermediate byte, but as input only rxvt sends it, as
// the last byte of a Shift+key.
bool isIntermediateByte(char c) { return c >= 0x20 && c <= 0x2F && c != '$'; }
bool isFinalByte(char c) { return (c >= 0x40 && c <= 0x7E) || c == '$'; }

// The number before the first ';', or 1 when there is none; -1 when it is
// not a plain number.
int firstParameter(std::string_view params) {
  const std::string_view first = params.substr(0, params.find(';'));
  if (first.empty()) return 1;
  if (first.size() > 3 || !std::all_of(first.begin(), first.end(), isDigit)) return -1;
  int n = 0;
  for (char c : first) n = n * 10 + (c - '0');
  return n;
}

// The key of ESC [ n ~ and its variants, or empty.
std::string numberKey(int number) {
  for (const NumberKey& k : kNumberKeys) {
    if (k.number == number) return key::extended(k.scan);
  }
  return {};
}

// The key named by a final letter, or empty.
std::string finalKey(char final) {
  for (const FinalKey& k : kFinalKeys) {
    if (k.final == final) return key::extended(k.scan);
  }
  return {};
}

// rxvt ends ESC [ n with $, ^ or @ for Shift, Ctrl or both.
bool endsNumberKey(char final) { return final == '~' || final == '$' || final == '^' || final == '@'; }

}  // namespace

void KeyDecoder::feed(std::string_view bytes, int64_t nowMs) {
  advance(nowMs);
  if (pending_.empty()) pendingSince_ = nowMs;
  pending_.append(bytes);
  parse(false);
}

void KeyDecoder::advance(int64_t nowMs) {
  nowMs_ = std::max(nowMs_, nowMs);
  if (!pending_.empty() && nowMs_ - pendingSince_ >= kEscTimeoutMs) parse(true);
  if (altCode_ >= 0 && nowMs_ - lastAltDigitMs_ >= kAltCodePauseMs) endAltCode();
}

std::string KeyDecoder::takeKey() {
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

std::optional<int64_t> KeyDecoder::deadline() const {
  std::optional<int64_t> when;
  if (!pending_.empty()) when = pendingSince_ + kEscTimeoutMs;
  if (altCode_ >= 0) {
    const int64_t altEnd = lastAltDigitMs_ + kAltCodePauseMs;
    when = when ? std::min(*when, altEnd) : altEnd;
  }
  return when;
}

void KeyDecoder::parse(bool timedOut) {
  while (!pending_.empty()) {
    const auto byte = static_cast<uint8_t>(pending_[0]);
    size_t used = 1;
    if (byte == key::Esc[0]) {
      used = parseEscape(timedOut);
    } else if (byte >= 0x80) {
      used = parseUtf8(timedOut);
    } else if (byte >= 0x20 && byte < 0x7F) {
      deliver(std::string(1, static_cast<char>(byte)));
    } else if (byte == '\r' || byte == '\n') {
      deliver(key::Enter);
    } else if (byte == 0x7F || byte == '\b') {
      deliver(key::Backspace);
    } else if (byte == '\t' || byte == 1 || byte == 2 || byte == 3) {
      deliver(std::string(1, static_cast<char>(byte)));  // Tab, Ctrl+A, Ctrl+B, Ctrl+C
    }                                                    // any other control byte is no key
    if (used == 0) return;                               // wait for the rest
    pending_.erase(0, used);
    pendingSince_ = nowMs_;
  }
}

size_t KeyDecoder::parseEscape(bool timedOut) {
  if (pending_.size() < 2) {
    if (!timedOut) return 0;
    deliver(key::Esc);
    return 1;
  }
  const char next = pending_[1];
  if (next == '[') return parseCsi(timedOut);
  if (next == 'O') return parseSs3(timedOut);
  if (isDigit(next)) {
    deliverAltDigit(next - '0');
    return 2;
  }
  // Esc pressed on its own, or Alt with a key that is not a digit: Esc, then
  // the next bytes as keys of their own.
  deliver(key::Esc);
  return 1;
}

size_t KeyDecoder::parseCsi(bool timedOut) {
  // Never looks past kMaxSequence, so a run of noise is cut at the same place
  // however the reads split it.
  const std::string_view seq = std::string_view(pending_).substr(0, kMaxSequence);
  if (seq.size() >= 3 && seq[2] == '[') {  // linux console F1 to F5
    if (seq.size() < 4) return timedOut ? 3 : 0;
    if (seq[3] >= kLinuxFirstFKey && seq[3] <= kLinuxLastFKey) {
      deliver(key::extended(key::F1Scan + (seq[3] - kLinuxFirstFKey)));
    }
    return 4;
  }
  size_t i = 2;
  while (i < seq.size() && isParameterByte(seq[i])) ++i;
  while (i < seq.size() && isIntermediateByte(seq[i])) ++i;
  if (i == seq.size()) {
    if (!timedOut && i < kMaxSequence) return 0;
    if (i == 2) {  // Alt+[ typed on its own
      deliver(key::Esc);
      return 1;
    }
    return i;  // a broken sequence is no key
  }
  const char final = seq[i];
  if (!isFinalByte(final)) return i;  // broken: drop it, keep what follows
  const int number = firstParameter(seq.substr(2, i - 2));
  if (endsNumberKey(final)) {
    deliver(numberKey(number));
  } else if (number == 1) {
    deliver(finalKey(final));
  }
  return i + 1;
}

size_t KeyDecoder::parseSs3(bool timedOut) {
  const std::string_view seq = std::string_view(pending_).substr(0, kMaxSequence);  // as in parseCsi
  size_t i = 2;
  while (i < seq.size() && (isDigit(seq[i]) || seq[i] == ';')) ++i;
  if (i == seq.size()) {
    if (!timedOut && i < kMaxSequence) return 0;
    if (i == 2) {  // Alt+O typed on its own
      deliver(key::Esc);
      return 1;
    }
    return i;
  }
  const char final = seq[i];
  if (!isFinalByte(final)) return i;
  if (final == 'M') {
    deliver(key::Enter);  // key pad Enter
  } else if (const size_t k = kKeypadFinals.find(final); k != std::string_view::npos) {
    deliver(std::string(1, kKeypadChars[k]));
  } else {
    deliver(finalKey(final));  // any digits are modifiers
  }
  return i + 1;
}

size_t KeyDecoder::parseUtf8(bool timedOut) {
  const int length = utf8SequenceLength(static_cast<uint8_t>(pending_[0]));
  if (length == 0) return 1;
  if (pending_.size() < static_cast<size_t>(length)) {
    // A cut-off character is dropped when its time is up, or as soon as a
    // byte shows it can never be completed.
    for (size_t i = 1; i < pending_.size(); ++i) {
      if ((static_cast<uint8_t>(pending_[i]) & 0xC0) != 0x80) return 1;
    }
    return timedOut ? pending_.size() : 0;
  }
  const long cp = decodeUtf8Sequence(std::string_view(pending_).substr(0, length));
  if (cp < 0) return 1;
  // Only the code page's own characters 128 to 255: a pasted glyph of a
  // control code must not act as Enter, Esc or a control key.
  const int code = unicodeToCp437(static_cast<char32_t>(cp));
  if (code >= 128) deliver(std::string(1, static_cast<char>(code)));
  return length;
}

void KeyDecoder::deliver(std::string key) {
  if (key.empty()) return;
  endAltCode();
  keys_.push_back(std::move(key));
}

void KeyDecoder::deliverAltDigit(int digit) {
  if (altCode_ >= 0 && altCode_ * 10 + digit > 255) endAltCode();
  altCode_ = altCode_ < 0 ? digit : altCode_ * 10 + digit;
  lastAltDigitMs_ = nowMs_;
}

void KeyDecoder::endAltCode() {
  // Code 0 is no character; the console never gives a one-byte key 0.
  if (altCode_ > 0) keys_.push_back(std::string(1, static_cast<char>(altCode_)));
  altCode_ = -1;
}

}  // namespace qx
