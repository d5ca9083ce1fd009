/*
 * Checks the conversion between single-byte CP437 codes and Unicode in both directions. The first
 * test proves that the mapping loses nothing, the second pins it to known glyphs, and the third
 * covers text that has no counterpart or is not valid UTF-8.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace qx {
namespace {

TEST(Cp437, EveryCodeHasItsOwnGlyphAndComesBack) {
  std::set<char32_t> glyphs;
  // The counter is an int because a uint8_t would wrap to 0 and never reach 256.
  for (int code = 0; code < 256; ++code) {
    const char32_t glyph = cp437ToUnicode(static_cast<uint8_t>(code));
    glyphs.insert(glyph);
    EXPECT_EQ(unicodeToCp437(glyph), code) << "code " << code;
    const std::string one(1, static_cast<char>(code));
    EXPECT_EQ(utf8ToCp437(cp437ToUtf8(one)), one) << "code " << code;
  }
  EXPECT_EQ(glyphs.size(), 256u);
}

TEST(Cp437, KnownGlyphs) {
  struct Case {
    uint8_t code;
    const char* utf8;
  };
  const Case cases[] = {
      {1, "☺"},   {27, "←"},  {26, "→"},  {127, "⌂"},      {128, "Ç"}, {154, "Ü"}, {196, "─"},
      {205, "═"}, {186, "║"}, {201, "╔"}, {187, "╗"},      {200, "╚"}, {188, "╝"}, {219, "█"},
      {225, "ß"}, {227, "π"}, {250, "·"}, {255, "\u00A0"}, {'A', "A"}, {'~', "~"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437ToUtf8(std::string(1, static_cast<char>(c.code))), c.utf8) << int(c.code);
  }
}

TEST(Cp437, Utf8TextWithMissingAndBrokenCharacters) {
  // The expected literal is split because the hex escape would otherwise take in the e that
  // follows.
  EXPECT_EQ(utf8ToCp437("Grüße.PUZ"),
            "Gr\x81\xE1"
            "e.PUZ");
  EXPECT_EQ(utf8ToCp437("a€b"), "a?b");        // no euro sign in the code page
  EXPECT_EQ(utf8ToCp437("a\xC3", '_'), "a_");  // cut short
  EXPECT_EQ(utf8ToCp437("\xC3"
                        "A"),
            "?A");                                // bad continuation keeps the A
  // Both bytes of the invalid sequence are replaced singly, whereas a valid four-byte character
  // gives one mark.
  EXPECT_EQ(utf8ToCp437("\xC0\xAF"), "??");       // overlong slash
  EXPECT_EQ(utf8ToCp437("\xED\xA0\x80"), "???");  // surrogate
  EXPECT_EQ(utf8ToCp437("😀"), "?");               // four bytes, one character
  EXPECT_EQ(utf8ToCp437("β\n"), "\xE1\n");        // look-alike and a control byte
  EXPECT_EQ(unicodeToCp437(0x4E00), -1);
}

}  // namespace
}  // namespace qx
