// Directory masks: "*" matches any run of characters (none included), "?"
// any one character, every other character itself regardless of letter case.
// Names and masks are code page 437 bytes.
#pragma once

#include <string_view>

namespace qx {

// The capital of a code page 437 letter: a to z, and the accented small
// letters that have a capital in the code page (such as 0x87 to 0x80, c
// with cedilla). Every other byte is itself.
char dosUpper(char c);

// Whether the whole name matches the pattern. An empty pattern matches
// every name.
bool maskMatches(std::string_view pattern, std::string_view name);

}  // namespace qx
