#include "make/grid_letters.h"

#include <algorithm>

#include "platform/cp437.h"

namespace qx {

std::optional<std::u32string> composedText(std::string_view utf8) {
  std::u32string text;
  for (size_t at = 0; at < utf8.size();) {
    const size_t length =
        static_cast<size_t>(std::max(1, utf8SequenceLength(static_cast<uint8_t>(utf8[at]))));
    const long code = length <= utf8.size() - at ? decodeUtf8Sequence(utf8.substr(at, length)) : -1;
    at += length;
    if (code < 0) return std::nullopt;
    const auto c = static_cast<char32_t>(code);
    if (!isCombiningMark(c)) {
      text += c;
      continue;
    }
    const std::optional<char32_t> joined = text.empty() ? std::nullopt : composedLetter(text.back(), c);
    if (joined)
      text.back() = *joined;
    else
      text += c;
  }
  return text;
}

std::optional<size_t> sheetTextLength(std::string_view utf8) {
  size_t characters = 0;
  for (size_t at = 0; at < utf8.size(); ++characters) {
    const size_t length =
        static_cast<size_t>(std::max(1, utf8SequenceLength(static_cast<uint8_t>(utf8[at]))));
    const long code = length <= utf8.size() - at ? decodeUtf8Sequence(utf8.substr(at, length)) : -1;
    at += length;
    if (code < 0x20 || code == 0x7F) return std::nullopt;
    const auto c = static_cast<char32_t>(code);
    const bool inBlock =
        std::any_of(std::begin(kSheetCharacterBlocks), std::end(kSheetCharacterBlocks),
                    [&](const auto& block) { return c >= block.first && c <= block.second; });
    if (!inBlock && unicodeToCp437(c) < 0) return std::nullopt;
  }
  return characters;
}

void appendGridLetters(engine::Word& word, const Letter& letter, LettersRule rule) {
  if (rule == LettersRule::fold && letter.script == Script::latin) {
    for (const char a : letter.folded) word += static_cast<char32_t>(a);
  } else {
    word += letter.capital;
  }
}

}  // namespace qx
