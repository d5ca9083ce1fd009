// Text as the grid reads it: marks typed after their letters joined to
// them, and each letter as the grid holds it under the letters rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/letter_index.h"
#include "make/letters.h"

namespace qx {

// How the grid holds Latin letters with marks: folded to A to Z (É as E,
// ß as SS), or kept as written. Greek and Cyrillic letters are always kept.
enum class LettersRule { fold, keep };

// UTF-8 text as code points, each combining mark joined to the letter
// before it (NFC); a mark that joins no letter stays as it is. None where
// the text is not UTF-8.
std::optional<std::u32string> composedText(std::string_view utf8);

// The blocks of characters the sheets show besides code page 437's: Latin
// from the blank to Latin Extended-B, Greek and Cyrillic.
inline constexpr std::pair<char32_t, char32_t> kSheetCharacterBlocks[] = {
    {0x20, 0x24F}, {0x370, 0x3FF}, {0x400, 0x4FF}};

// A UTF-8 text the sheets can show: every character of code page 437 (no
// control character among them) or of kSheetCharacterBlocks. Its
// characters, counted; none where one is not such.
std::optional<size_t> sheetTextLength(std::string_view utf8);

// Appends the grid's letters of `letter`: its capital, or for a Latin
// letter folded, the letters A to Z it folds to.
void appendGridLetters(engine::Word& word, const Letter& letter, LettersRule rule);

}  // namespace qx
