// The letters a grid may hold: Latin (A to Z and the letters with marks of
// U+00C0 to U+024F), Greek and Cyrillic, each with its script, its capital
// as a grid holds it, its small letter and the letters A to Z a Latin one
// folds to; and the joining of a letter and a combining mark into the one
// character a reader sees (NFC).
#pragma once

#include <optional>
#include <string_view>

namespace qx {

enum class Script { latin, greek, cyrillic };

// "Latin", "Greek", "Cyrillic".
std::string_view scriptName(Script script);

struct Letter {
  char32_t code;
  Script script;
  // The capital a grid holds: the letter's own capital, except that Greek
  // capitals drop the tonos (ά to Α, ΐ to Ϊ) and final sigma is Σ; itself
  // where it has no capital of one character among these letters (ß, and ȿ
  // whose capital lies beyond U+024F). Every capital is a letter of its own.
  char32_t capital;
  char32_t small;           // the small letter of `capital`, shown with --lowercase (ı to I to i)
  std::string_view folded;  // Latin: the capitals A to Z it folds to (É to E, ß to SS); empty for others
};

// The letter of a code point (A to Z and a to z among them); none for any
// other code point, including signs, digits and combining marks.
std::optional<Letter> letterOf(char32_t code);

// Whether a code point is a combining mark (U+0300 to U+036F).
bool isCombiningMark(char32_t code);

// The one letter that `letter` followed by the combining `mark` composes to
// (e and U+0301 to é, и and U+0306 to й), as NFC composes them; none where
// no such letter exists.
std::optional<char32_t> composedLetter(char32_t letter, char32_t mark);

}  // namespace qx
