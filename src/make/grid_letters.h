// Text as the grid reads it: marks typed after their letters joined to
// them, and each letter as the grid holds it under the letters rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/letter_index.h"
#include "make/letters.h"

namespace qx {

// How the grid holds Latin letters with marks: folded to A to Z (É as E,
// ß as SS), or kept as written. Greek and Cyrillic letters are always kept.
enum class LettersRule { fold, keep };

// UTF-8 text as code points, each combining mark joined to the letter
// before it (NFC); none where a mark follows no letter it joins, or the
// text is not UTF-8.
std::optional<std::u32string> composedText(std::string_view utf8);

// Appends the grid's letters of `letter`: its capital, or for a Latin
// letter folded, the letters A to Z it folds to.
void appendGridLetters(engine::Word& word, const Letter& letter, LettersRule rule);

}  // namespace qx
