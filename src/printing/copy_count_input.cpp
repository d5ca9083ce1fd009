#include "copy_count_input.h"

#include "screen/screen_common.h"

namespace qx {

namespace {

// Keeps "? " and the entry on one screen row, so Backspace can erase it.
constexpr size_t kMaxTyped = 76;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The typed characters up to Enter, echoed after "? ".
std::string readLine(ProgramState& s) {
  Console& c = s.console;
  c.write("? ");
  const int row = c.row();
  const int start = c.col();
  std::string typed;
  for (;;) {
    std::string k = ReadKeyWaiting(s);
    if (k == key::Enter) break;
    if (k == key::Backspace) {
      if (typed.empty()) continue;
      typed.pop_back();
      c.locate(row, start + static_cast<int>(typed.size()));
      c.write(" ");
      c.locate(row, start + static_cast<int>(typed.size()));
    } else if (k.size() == 1 && static_cast<uint8_t>(k[0]) >= 32 && typed.size() < kMaxTyped) {
      typed += k;
      c.write(k);
    }
  }
  c.endLine();
  return typed;
}

void line(ProgramState& s, const char* text) {
  s.console.write(text);
  s.console.endLine();
}

}  // namespace

NumberEntry parseWholeNumber(const std::string& typed) {
  size_t first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  size_t last = typed.find_last_not_of(' ');
  std::string t = typed.substr(first, last - first + 1);

  size_t i = 0;
  bool negative = false;
  if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
  // The whole part is kept only as far as it can matter for the range.
  constexpr long kBeyondRange = 100000;
  long whole = 0;
  int digits = 0;
  for (; i < t.size() && isDigit(t[i]); ++i, ++digits)
    if (whole < kBeyondRange) whole = whole * 10 + (t[i] - '0');
  int firstFraction = -1;  // the first digit after the point
  bool restNonZero = false;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && isDigit(t[i]); ++i, ++digits) {
      if (firstFraction < 0)
        firstFraction = t[i] - '0';
      else if (t[i] != '0')
        restNonZero = true;
    }
  }
  if (i != t.size() || digits == 0) return {NumberEntry::NotANumber, 0};

  bool roundAway = firstFraction > 5 || (firstFraction == 5 && (restNonZero || whole % 2 == 1));
  if (roundAway) ++whole;
  long value = negative ? -whole : whole;
  if (value < -32768 || value > 32767) return {NumberEntry::Overflow, 0};
  return {NumberEntry::Accepted, static_cast<int16_t>(value)};
}

void InputCopyCount(ProgramState& s) {
  for (;;) {
    NumberEntry entry = parseWholeNumber(readLine(s));
    if (entry.outcome == NumberEntry::Accepted) {
      s.copyCount = entry.value;
      return;
    }
    if (entry.outcome == NumberEntry::Overflow) line(s, "Overflow");
    line(s, "Redo from start");
  }
}

}  // namespace qx
