// A hidden message: the text the free cells of a grid spell, read row by
// row from the top left. Its letters count, held as a word list's are
// (É as E, or as written); blanks and punctuation do not.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/letter_index.h"
#include "make/grid_letters.h"

namespace qx {

struct HiddenMessage {
  std::string typed;     // UTF-8, one line, blanks around it left out ("Happy Valentine's Day!")
  engine::Word letters;  // as the grid holds them ("HAPPYVALENTINESDAY")
  bool operator==(const HiddenMessage&) const = default;
};

// More letters than any grid holds.
inline constexpr int kMostMessageLetters = 1600;

// A message as typed, or what is wrong with it.
struct MessageValue {
  std::optional<HiddenMessage> message;
  std::string problem;
};
MessageValue messageValue(std::string_view typed, LettersRule rule = LettersRule::fold);

// Messages one a line, blank lines and notes (lines whose first non-blank
// character is "#") left out; or the first line's problem, with its number.
struct MessageList {
  std::vector<HiddenMessage> messages;
  std::string problem;
};
MessageList messageList(std::string_view text, LettersRule rule = LettersRule::fold);

}  // namespace qx
