/*
 * Reads one typed line with its own echo and turns it into a 16-bit whole number, asking again
 * until the line is usable. InputCopyCount drives the loop: readLine gathers the characters and
 * parseWholeNumber judges them without touching the screen, so the outcome alone decides which
 * messages appear.
 */
#include "printing/copy_count_input.h"

#include "screen/screen_common.h"
#include "state/decimal_number.h"

namespace qx {

namespace {

// Keeps "? " and the entry on one screen row, so Backspace can erase it.
constexpr size_t kMaxTyped = 76;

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
      // The character goes first, so the new length gives its column; the blank moves the cursor
      // on, hence the second locate.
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
  // Accepted with value 0: Enter alone asks for no copies.
  if (first == std::string::npos) return {};
  size_t last = typed.find_last_not_of(' ');
  std::string t = typed.substr(first, last - first + 1);

  const DecimalNumber n = scanDecimal(t, true);
  if (n.end != t.size() || n.digits == 0) return {NumberEntry::NotANumber, 0};

  // 32767.5 has an odd whole part and goes to 32768, an Overflow, while -32768.5 has an even one
  // and stays at -32768, which fits.
  const bool roundAway = n.firstFraction > 5 || (n.firstFraction == 5 && (n.restNonZero || n.whole % 2 == 1));
  const long whole = roundAway ? n.whole + 1 : n.whole;
  const long value = n.negative ? -whole : whole;
  if (!inIntegerRange(value)) return {NumberEntry::Overflow, 0};
  return {NumberEntry::Accepted, static_cast<int16_t>(value)};
}

int16_t InputCopyCount(ProgramState& s) {
  for (;;) {
    NumberEntry entry = parseWholeNumber(readLine(s));
    if (entry.outcome == NumberEntry::Accepted) return entry.value;
    if (entry.outcome == NumberEntry::Overflow) line(s, "Overflow");
    line(s, "Redo from start");
  }
}

}  // namespace qx
