// Code page 437, the console's character set, and Unicode: each of the 256
// codes has one display glyph (1 is a smiling face, 27 a left arrow, 219 a
// full block, 205 a double rule), so the screen and file names can be shown
// and typed on a UTF-8 terminal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// The glyph shown for a code. Code 0 is U+0000, shown as a blank.
char32_t cp437ToUnicode(uint8_t code);

// The code whose glyph is cp, or -1 when code page 437 has no such character.
// The control characters U+0001 to U+001F and U+007F also give their own
// codes, as the control bytes of a text hold them.
int unicodeToCp437(char32_t cp);

// Code page 437 bytes as UTF-8 text.
std::string cp437ToUtf8(std::string_view bytes);

// UTF-8 text as code page 437 bytes; a character that the code page lacks,
// or a byte that is not valid UTF-8, becomes `missing`.
std::string utf8ToCp437(std::string_view utf8, char missing = '?');

// UTF-8 text as code page 437 bytes; nothing when a character has no code
// there (or the text is not valid UTF-8), rather than a text that reads otherwise.
std::optional<std::string> utf8ToCp437Exactly(std::string_view utf8);

// Appends the UTF-8 bytes of cp.
void appendUtf8(std::string& out, char32_t cp);

// Code points as UTF-8 text, and back; none where the text is not UTF-8.
std::string utf8Of(std::u32string_view text);
std::optional<std::u32string> codePointsOf(std::string_view utf8);

// Code page 437 bytes as the code points of their glyphs, and back; a code
// point that the code page lacks becomes `missing`.
std::u32string cp437ToCodePoints(std::string_view bytes);
std::string codePointsToCp437(std::u32string_view text, char missing = '?');

// Length of the UTF-8 sequence a lead byte starts, or 0 for a byte that
// cannot start one.
int utf8SequenceLength(uint8_t lead);

// Decodes one complete sequence of utf8SequenceLength(bytes[0]) bytes, or
// returns -1 when it is malformed (a bad continuation, an overlong form, a
// surrogate or a value beyond U+10FFFF).
long decodeUtf8Sequence(std::string_view bytes);

}  // namespace qx
