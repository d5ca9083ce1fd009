/*
 * Splits raw bytes into upper-cased words and stops at the first one that cannot be used,
 * recording its line and spelling. wordListMessage turns such a problem into text, passing both
 * the source name and the quoted word through printableText. No state is kept between calls. Words
 * accepted before a problem stay in the result, so a caller must look at problem before using
 * them.
 */
#include "words/word_list_file.h"

#include <cstdio>

#include "platform/cp437.h"
#include "state/text.h"

namespace qx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Counting '\r' as a separator keeps it out of the last word of a line that ends in CR LF.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isNoteLine(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

// The first problem of one word, if it has one.
std::optional<WordListProblem::Kind> problemOf(std::string_view word) {
  // Letters are checked before length, so a tooLong word is all ASCII letters and its byte count
  // is the letter count the message gives.
  for (char c : word)
    if (!isLetter(c)) return WordListProblem::notLetters;
  if (word.size() > static_cast<size_t>(kMostWordLetters)) return WordListProblem::tooLong;
  return std::nullopt;
}

}  // namespace

WordListFile parseWordList(std::string_view bytes) {
  WordListFile result;
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  int lineNumber = 0;
  while (!bytes.empty()) {
    ++lineNumber;
    const size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    // The last line may lack '\n'; end + 1 would then wrap to 0, remove nothing and loop forever.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (isNoteLine(line)) continue;
    size_t pos = 0;
    while (pos < line.size()) {
      if (isSeparator(line[pos])) {
        ++pos;
        continue;
      }
      size_t stop = pos;
      while (stop < line.size() && !isSeparator(line[stop])) ++stop;
      const std::string_view word = line.substr(pos, stop - pos);
      pos = stop;
      std::optional<WordListProblem::Kind> kind = problemOf(word);
      // Tested before the word is added: word 150 is accepted, word 151 is the problem.
      if (!kind && result.words.size() == static_cast<size_t>(kMostWordsToPlace))
        kind = WordListProblem::tooMany;
      if (kind) {
        result.problem = WordListProblem{*kind, lineNumber, std::string(word)};
        return result;
      }
      result.words.push_back(upperCased(std::string(word)));
    }
  }
  if (result.words.empty()) result.problem = WordListProblem{};
  return result;
}

std::string wordListMessage(const std::string& source, const WordListProblem& problem) {
  const std::string shown = printableText(source);
  if (problem.kind == WordListProblem::noWords) return shown + ": no words to place";
  const std::string where = shown + ":" + std::to_string(problem.line) + ": \"" +
                            printableText(problem.typed, kMostQuotedCharacters) + "\" ";
  switch (problem.kind) {
    case WordListProblem::notLetters: return where + "holds a character other than the letters A to Z";
    case WordListProblem::tooLong:
      return where + "has " + std::to_string(problem.typed.size()) + " letters; a word has at most " +
             std::to_string(kMostWordLetters);
    case WordListProblem::tooMany:
      return where + "is one word too many; a puzzle holds at most " + std::to_string(kMostWordsToPlace) +
             " words";
    case WordListProblem::noWords: break;
  }
  return where;
}

std::string printableText(std::string_view text, size_t mostCharacters) {
  std::string out;
  for (size_t characters = 0; !text.empty(); ++characters) {
    // Reached only while text remains, so with a limit of 40 a text of 40 characters comes out
    // whole and one of 41 gets the dots.
    if (characters == mostCharacters) return out + "...";
    const auto lead = static_cast<uint8_t>(text[0]);
    const size_t length = static_cast<size_t>(utf8SequenceLength(lead));
    const bool control = lead < 0x20 || lead == 0x7F;
    if (!control && length > 0 && length <= text.size() && decodeUtf8Sequence(text.substr(0, length)) >= 0) {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", lead);
    out += escaped;
    // Only one byte is dropped, so the bytes after a bad lead byte are judged afresh.
    text.remove_prefix(1);
  }
  return out;
}

}  // namespace qx
