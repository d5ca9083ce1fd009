/*
 * Turns typed text into hidden messages, one alone or a file of them. messageValue() trims and
 * composes the text, then takes each character as a letter for the grid, a sign to leave out or a
 * reason to refuse. messageList() passes it line after line and stops at the first problem.
 */
#include "make/hidden_message.h"

#include "make/letters.h"
#include "make/word_list_file.h"
#include "platform/cp437.h"

namespace qx {

namespace {

// Characters a message may hold besides letters, which the grid leaves out.
bool isLeftOut(char32_t c) {
  // Digits are refused. ASCII letters would pass here, so letterOf() must be asked first.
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

MessageValue messageValue(std::string_view typed, LettersRule rule) {
  typed = trimmed(typed);
  // Trimming has already taken a "\r" at either end, so only a break inside the text is refused.
  if (typed.find_first_of("\r\n") != std::string_view::npos) return {std::nullopt, "a message is one line"};
  HiddenMessage m{std::string(typed), {}};
  const std::optional<std::u32string> text = composedText(typed);
  if (!text) return {std::nullopt, "a message is UTF-8 text"};
  for (const char32_t c : *text) {
    if (const std::optional<Letter> letter = letterOf(c)) {
      appendGridLetters(m.letters, *letter, rule);
    } else if (!isLeftOut(c)) {
      return {std::nullopt, "\"" + printableText(utf8Of(std::u32string(1, c))) +
                                "\" has no place in the grid: a message holds letters, which the grid "
                                "spells, and blanks and punctuation, which it leaves out"};
    }
  }
  if (m.letters.empty()) return {std::nullopt, "a message holds at least one letter"};
  // Counts letters after folding, so ß takes two of them.
  if (m.letters.size() > static_cast<size_t>(kMostMessageLetters))
    return {std::nullopt, "a message has at most " + std::to_string(kMostMessageLetters) + " letters"};
  return {std::move(m), {}};
}

MessageList messageList(std::string_view text, LettersRule rule) {
  MessageList list;
  // Counts skipped lines too, so the number in a problem is the line's place in the file.
  for (int number = 1; !text.empty(); ++number) {
    const size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    // The last line may lack a line break; the rest is then used up, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    MessageValue value = messageValue(line, rule);
    // Messages already read are dropped: a list has messages or a problem, not both.
    if (!value.message) return {{}, "line " + std::to_string(number) + ": " + value.problem};
    list.messages.push_back(std::move(*value.message));
  }
  if (list.messages.empty()) list.problem = "the file holds no message";
  return list;
}

}  // namespace qx
