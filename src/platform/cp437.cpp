/*
 * Converts text between code page 437 bytes, code points and UTF-8. A code finds its glyph by
 * index in the arrays; the way back is a binary search in a sorted table made from those same
 * glyphs. UTF-8 is read in two steps, the length from the lead byte and then a strict decode, with
 * -1 for a failure. The callers treat that failure differently: codePointsOf gives up on the whole
 * text, while utf8ToCp437 writes a replacement and goes on.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qx {
namespace {

// Glyphs of codes 0 to 31, 127 and 128 to 255; 32 to 126 are ASCII.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char32_t kGlyph127 = 0x2302;
// The index is the code less 128: code 219 is element 91, U+2588.
constexpr std::array<char32_t, 128> kHighGlyphs = {
    // 128
    0x00C7,
    0x00FC,
    0x00E9,
    0x00E2,
    0x00E4,
    0x00E0,
    0x00E5,
    0x00E7,
    0x00EA,
    0x00EB,
    0x00E8,
    0x00EF,
    0x00EE,
    0x00EC,
    0x00C4,
    0x00C5,
    // 144
    0x00C9,
    0x00E6,
    0x00C6,
    0x00F4,
    0x00F6,
    0x00F2,
    0x00FB,
    0x00F9,
    0x00FF,
    0x00D6,
    0x00DC,
    0x00A2,
    0x00A3,
    0x00A5,
    0x20A7,
    0x0192,
    // 160
    0x00E1,
    0x00ED,
    0x00F3,
    0x00FA,
    0x00F1,
    0x00D1,
    0x00AA,
    0x00BA,
    0x00BF,
    0x2310,
    0x00AC,
    0x00BD,
    0x00BC,
    0x00A1,
    0x00AB,
    0x00BB,
    // 176
    0x2591,
    0x2592,
    0x2593,
    0x2502,
    0x2524,
    0x2561,
    0x2562,
    0x2556,
    0x2555,
    0x2563,
    0x2551,
    0x2557,
    0x255D,
    0x255C,
    0x255B,
    0x2510,
    // 192
    0x2514,
    0x2534,
    0x252C,
    0x251C,
    0x2500,
    0x253C,
    0x255E,
    0x255F,
    0x255A,
    0x2554,
    0x2569,
    0x2566,
    0x2560,
    0x2550,
    0x256C,
    0x2567,
    // 208
    0x2568,
    0x2564,
    0x2565,
    0x2559,
    0x2558,
    0x2552,
    0x2553,
    0x256B,
    0x256A,
    0x2518,
    0x250C,
    0x2588,
    0x2584,
    0x258C,
    0x2590,
    0x2580,
    // 224
    0x03B1,
    0x00DF,
    0x0393,
    0x03C0,
    0x03A3,
    0x03C3,
    0x00B5,
    0x03C4,
    0x03A6,
    0x0398,
    0x03A9,
    0x03B4,
    0x221E,
    0x03C6,
    0x03B5,
    0x2229,
    // 240
    0x2261,
    0x00B1,
    0x2265,
    0x2264,
    0x2320,
    0x2321,
    0x00F7,
    0x2248,
    0x00B0,
    0x2219,
    0x00B7,
    0x221A,
    0x207F,
    0x00B2,
    0x25A0,
    0x00A0,
};

// Characters commonly typed for a glyph the code page draws alike.
constexpr std::array<std::pair<char32_t, uint8_t>, 2> kLookAlikes = {{
    {0x03B2, 225},  // Greek beta, drawn as the sharp s
    {0x03BC, 230},  // Greek mu, drawn as the micro sign
}};

using ReverseTable = std::array<std::pair<char32_t, uint8_t>, 256 + 31 + 1 + kLookAlikes.size()>;

// Every glyph and control character with its code, sorted for lookup.
ReverseTable buildReverseTable() {
  // The steps below fill the table exactly, 256 + 31 + 1 and the look-alikes; a new group of
  // entries needs its count added to ReverseTable.
  ReverseTable table{};
  size_t n = 0;
  for (int code = 0; code < 256; ++code) table[n++] = {cp437ToUnicode(static_cast<uint8_t>(code)), code};
  // Starts at 1 because U+0000 is already there as the glyph of code 0.
  for (int c = 1; c < 32; ++c) table[n++] = {static_cast<char32_t>(c), c};
  table[n++] = {0x7F, 127};
  for (const auto& alike : kLookAlikes) table[n++] = alike;
  // Pairs sort by code point first, the order that the search in unicodeToCp437 relies on.
  std::sort(table.begin(), table.end());
  return table;
}

}  // namespace

// Codes below 32 give their pictures, not control characters: 10 gives U+25D9, not a line feed.
char32_t cp437ToUnicode(uint8_t code) {
  if (code < 32) return kLowGlyphs[code];
  if (code < 127) return code;
  if (code == 127) return kGlyph127;
  return kHighGlyphs[code - 128];
}

int unicodeToCp437(char32_t cp) {
  // Built on the first call and kept for later ones.
  static const ReverseTable table = buildReverseTable();
  auto it =
      std::lower_bound(table.begin(), table.end(), cp,
                       [](const std::pair<char32_t, uint8_t>& entry, char32_t c) { return entry.first < c; });
  // The search stops at the first entry not below cp, which may be a larger one, so a match must
  // be checked.
  if (it == table.end() || it->first != cp) return -1;
  return it->second;
}

// Does not test cp: the caller must give a code point that UTF-8 can hold, neither a surrogate nor
// above U+10FFFF.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // The top bits go into the lead byte and six into each byte after it: U+00E9 gives C3 A9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string utf8Of(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) appendUtf8(out, c);
  return out;
}

std::optional<std::u32string> codePointsOf(std::string_view utf8) {
  std::u32string text;
  for (size_t at = 0; at < utf8.size();) {
    // A byte that starts no sequence is taken as one byte long, and decodeUtf8Sequence then
    // refuses it.
    const size_t length =
        static_cast<size_t>(std::max(1, utf8SequenceLength(static_cast<uint8_t>(utf8[at]))));
    // `at` is below the size here, so the subtraction cannot wrap; a sequence cut off by the end
    // is refused.
    const long code = length <= utf8.size() - at ? decodeUtf8Sequence(utf8.substr(at, length)) : -1;
    if (code < 0) return std::nullopt;
    text += static_cast<char32_t>(code);
    at += length;
  }
  return text;
}

std::u32string cp437ToCodePoints(std::string_view bytes) {
  std::u32string text;
  for (const char b : bytes) text += cp437ToUnicode(static_cast<uint8_t>(b));
  return text;
}

// Gives one byte for each code point, so positions in the text and in the result agree.
std::string codePointsToCp437(std::u32string_view text, char missing) {
  std::string bytes;
  for (const char32_t c : text) {
    const int code = unicodeToCp437(c);
    bytes += code < 0 ? missing : static_cast<char>(code);
  }
  return bytes;
}

// 80 to BF only continue a sequence, C0 and C1 could only start overlong forms, and F5 and up
// would pass U+10FFFF.
int utf8SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

long decodeUtf8Sequence(std::string_view bytes) {
  const int length = bytes.empty() ? 0 : utf8SequenceLength(static_cast<uint8_t>(bytes[0]));
  // The size must match exactly, so a caller cuts the sequence out before the call.
  if (length == 0 || static_cast<int>(bytes.size()) != length) return -1;
  if (length == 1) return static_cast<uint8_t>(bytes[0]);
  // Indexed by the length, which is 2 to 4 from here on; the first two places only fill up the
  // index.
  constexpr uint8_t kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
  long cp = static_cast<uint8_t>(bytes[0]) & kLeadMask[length];
  for (int i = 1; i < length; ++i) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    if ((b & 0xC0) != 0x80) return -1;
    // For C3 A9 the lead leaves 3, and 3 * 64 + 0x29 is 0xE9.
    cp = (cp << 6) | (b & 0x3F);
  }
  constexpr long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 would give 0, below the 0x800 that three bytes start at, and ED A0 80 would give the
  // surrogate D800; both are refused.
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

std::string cp437ToUtf8(std::string_view bytes) {
  std::string out;
  // Each code takes at least one byte; glyphs beyond ASCII take more, and the string then grows.
  out.reserve(bytes.size());
  for (char c : bytes) appendUtf8(out, cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

std::string utf8ToCp437(std::string_view utf8, char missing) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const int length = utf8SequenceLength(static_cast<uint8_t>(utf8[i]));
    // substr stops at the end of the text, so a cut-off sequence comes out too short and decodes
    // to -1.
    const long cp = length == 0 ? -1 : decodeUtf8Sequence(utf8.substr(i, length));
    if (cp < 0) {
      // One byte at a time, so a broken sequence cannot swallow what follows.
      out += missing;
      // A three-byte character cut to its first two bytes therefore gives `missing` twice.
      ++i;
      continue;
    }
    const int code = unicodeToCp437(static_cast<char32_t>(cp));
    // A valid character without a code gives `missing` once, however many bytes it had.
    out += code < 0 ? missing : static_cast<char>(code);
    i += length;
  }
  return out;
}

std::optional<std::string> utf8ToCp437Exactly(std::string_view utf8) {
  std::string bytes = utf8ToCp437(utf8);
  // Compares the way back with the input, so look-alikes are refused too: Greek beta becomes 225,
  // which reads back as the sharp s. Control characters read back as pictures, so a text with a
  // line feed also gives nothing.
  if (cp437ToUtf8(bytes) != utf8) return std::nullopt;
  return bytes;
}

}  // namespace qx
