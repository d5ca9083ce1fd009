// Words as the engine holds them (a code point a letter), from and to the
// UTF-8 text the tests write them in.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/letter_index.h"
#include "platform/cp437.h"

namespace qx::test {

inline engine::Word codePoints(std::string_view utf8) {
  engine::Word word;
  for (size_t i = 0; i < utf8.size();) {
    const int length = utf8SequenceLength(static_cast<uint8_t>(utf8[i]));
    const long code = length == 0 ? -1 : decodeUtf8Sequence(utf8.substr(i, static_cast<size_t>(length)));
    if (code < 0) throw std::invalid_argument("not UTF-8: " + std::string(utf8));
    word.push_back(static_cast<engine::Letter>(code));
    i += static_cast<size_t>(length);
  }
  return word;
}

inline std::vector<engine::Word> codePointWords(const std::vector<std::string>& utf8) {
  std::vector<engine::Word> words;
  for (const std::string& w : utf8) words.push_back(codePoints(w));
  return words;
}

inline std::vector<std::string> utf8Words(const std::vector<engine::Word>& words) {
  std::vector<std::string> utf8;
  for (const engine::Word& w : words) utf8.push_back(utf8Of(w));
  return utf8;
}

}  // namespace qx::test
