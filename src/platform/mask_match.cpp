#include "platform/mask_match.h"

#include <cstddef>

namespace qx {

char dosUpper(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 'a' + 'A');
  switch (u) {
    case 0x81: return '\x9A';  // u umlaut
    case 0x82: return '\x90';  // e acute
    case 0x84: return '\x8E';  // a umlaut
    case 0x86: return '\x8F';  // a ring
    case 0x87: return '\x80';  // c cedilla
    case 0x91: return '\x92';  // ae
    case 0x94: return '\x99';  // o umlaut
    case 0xA4: return '\xA5';  // n tilde
    default: return c;
  }
}

bool maskMatches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return true;
  // Greedy walk; on a mismatch the last "*" takes one more character. Each
  // "*" only ever moves forward, so the cost stays pattern x name at worst.
  size_t p = 0, n = 0;
  size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || dosUpper(pattern[p]) == dosUpper(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace qx
