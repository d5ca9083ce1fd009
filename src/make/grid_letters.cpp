/*
 * Joins typed marks to their letters, measures text for the sheets and spells letters as the grid
 * holds them.
 */
#include "make/grid_letters.h"

#include <algorithm>

#include "platform/cp437.h"

namespace qx {

std::optional<std::u32string> composedText(std::string_view utf8) {
  const std::optional<std::u32string> typed = codePointsOf(utf8);
  if (!typed) return std::nullopt;
  std::u32string text;
  for (const char32_t c : *typed) {
    if (!isCombiningMark(c)) {
      text += c;
      continue;
    }
    // Looks at the last character of the result, so a second mark can join a letter already
    // composed. A mark at the very start has nothing to join.
    const std::optional<char32_t> joined = text.empty() ? std::nullopt : composedLetter(text.back(), c);
    if (joined)
      text.back() = *joined;
    else
      text += c;
  }
  return text;
}

std::optional<size_t> sheetTextLength(std::string_view utf8) {
  const std::optional<std::u32string> text = codePointsOf(utf8);
  if (!text) return std::nullopt;
  for (const char32_t c : *text) {
    // Comes before the blocks are tried, because 0x7F lies inside the first one.
    if (c < 0x20 || c == 0x7F) return std::nullopt;
    const bool inBlock =
        std::any_of(std::begin(kSheetCharacterBlocks), std::end(kSheetCharacterBlocks),
                    [&](const auto& block) { return c >= block.first && c <= block.second; });
    if (!inBlock && unicodeToCp437(c) < 0) return std::nullopt;
  }
  return text->size();
}

void appendGridLetters(engine::Word& word, const Letter& letter, LettersRule rule) {
  // The script is tested because `folded` is empty for Greek and Cyrillic, which would otherwise
  // add nothing.
  if (rule == LettersRule::fold && letter.script == Script::latin) {
    for (const char a : letter.folded) word += static_cast<char32_t>(a);
  } else {
    word += letter.capital;
  }
}

}  // namespace qx
