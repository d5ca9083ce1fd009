#include "make/hidden_message.h"

#include "make/latin_letters.h"
#include "make/word_list_file.h"
#include "platform/cp437.h"

namespace qx {

namespace {

// Characters a message may hold besides letters, which the grid leaves out.
bool isLeftOut(char32_t c) {
  if (c < 0x80) return c == ' ' || c == '\t' || (c > ' ' && c < 0x7F && !(c >= '0' && c <= '9'));
  switch (c) {
    case 0xA0:  // no-break space
    case 0xA1:
    case 0xBF:
    case 0xAB:
    case 0xBB:  // ¡ ¿ « »
    case 0x2013:
    case 0x2014:
    case 0x2026:  // – — …
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:  // ‘ ’ “ ”
      return true;
    default: return false;
  }
}

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

MessageValue messageValue(std::string_view typed) {
  typed = trimmed(typed);
  if (typed.find_first_of("\r\n") != std::string_view::npos) return {std::nullopt, "a message is one line"};
  HiddenMessage m{std::string(typed), {}};
  for (size_t at = 0; at < typed.size();) {
    const int length = std::max(1, utf8SequenceLength(static_cast<uint8_t>(typed[at])));
    const std::string_view sequence = typed.substr(at, static_cast<size_t>(length));
    const long code = sequence.size() == static_cast<size_t>(length) ? decodeUtf8Sequence(sequence) : -1;
    at += static_cast<size_t>(length);
    if (code < 0) return {std::nullopt, "a message is UTF-8 text"};
    const auto c = static_cast<char32_t>(code);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      m.letters += static_cast<char>(c & ~0x20);
    } else if (const std::optional<LatinLetter> latin = latinLetter(c)) {
      m.letters += latin->folded;
    } else if (!isLeftOut(c)) {
      return {std::nullopt, "\"" + printableText(sequence) +
                                "\" has no place in the grid: a message holds letters, which the grid "
                                "spells, and blanks and punctuation, which it leaves out"};
    }
  }
  if (m.letters.empty()) return {std::nullopt, "a message holds at least one letter"};
  if (m.letters.size() > static_cast<size_t>(kMostMessageLetters))
    return {std::nullopt, "a message has at most " + std::to_string(kMostMessageLetters) + " letters"};
  return {std::move(m), {}};
}

MessageList messageList(std::string_view text) {
  MessageList list;
  for (int number = 1; !text.empty(); ++number) {
    const size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    MessageValue value = messageValue(line);
    if (!value.message) return {{}, "line " + std::to_string(number) + ": " + value.problem};
    list.messages.push_back(std::move(*value.message));
  }
  if (list.messages.empty()) list.problem = "the file holds no message";
  return list;
}

}  // namespace qx
