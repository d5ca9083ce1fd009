/*
 * Escapes text in one pass that copies unescaped stretches whole: `at` is the scan and `block` the
 * start of what is not yet appended. A stretch is written only when a character to escape, or the
 * end, is reached.
 */
#include "web/json_string.h"

#include <cstdint>
#include <cstring>

namespace qx::web {
namespace {

// Whether any of the eight bytes of `word` is a quote, a backslash or a
// control character, which a JSON string escapes.
bool holdsEscaped(uint64_t word) {
  // A borrow can flag a byte wrongly only above one that truly matches, so the yes or no is exact.
  // Masking with ~word lets UTF-8 bytes from 0x80 up pass.
  constexpr uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  const auto holdsZero = [](uint64_t w) { return (w - kOnes) & ~w & kHighs; };
  return (((word - 0x20 * kOnes) & ~word & kHighs) | holdsZero(word ^ ('"' * kOnes)) |
          holdsZero(word ^ ('\\' * kOnes))) != 0;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  size_t block = 0, at = 0;
  while (at < text.size()) {
    if (uint64_t word; at + 8 <= text.size()) {
      std::memcpy(&word, text.data() + at, 8);
      if (!holdsEscaped(word)) {
        at += 8;
        continue;
      }
    }
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte != '"' && byte != '\\') {
      ++at;
      continue;
    }
    out.append(text, block, at - block);
    block = ++at;
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte == '\n') {
      out += "\\n";
    } else {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  out.append(text, block);
  out += '"';
}

}  // namespace qx::web
