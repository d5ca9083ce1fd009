#include "make/word_list_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "make/latin_letters.h"
#include "platform/cp437.h"

namespace qx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isEntryEnd(char c) { return c == ',' || c == ';'; }
bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\r'; }
// Marks that belong to an entry as written but not to the grid.
bool isInnerMark(char32_t c) { return c == '-' || c == '\'' || c == '.' || c == kRightQuote; }

bool isNoteLine(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// An entry's letters and its text as shown, or the problem of its
// characters.
struct ReadEntry {
  std::string letters, shown;
  bool folded = false;
};
std::optional<ReadEntry> readEntry(std::string_view typed) {
  ReadEntry e;
  bool blank = false;  // a blank is pending between two parts
  for (size_t at = 0; at < typed.size();) {
    const size_t length =
        static_cast<size_t>(std::max(1, utf8SequenceLength(static_cast<uint8_t>(typed[at]))));
    const long code = length <= typed.size() - at ? decodeUtf8Sequence(typed.substr(at, length)) : -1;
    at += length;
    if (code < 0) return std::nullopt;
    const auto c = static_cast<char32_t>(code);
    if (isBlank(c)) {
      blank = !e.shown.empty();
      continue;
    }
    if (blank) e.shown += ' ';
    blank = false;
    if (c < 0x80 && std::isalpha(static_cast<int>(c))) {
      const char upper = static_cast<char>(std::toupper(static_cast<int>(c)));
      e.letters += upper;
      e.shown += upper;
    } else if (const std::optional<LatinLetter> latin = latinLetter(c)) {
      e.letters += latin->folded;
      appendUtf8(e.shown, latin->upper);
      e.folded = true;
    } else if (isInnerMark(c)) {
      appendUtf8(e.shown, c);
    } else {
      return std::nullopt;
    }
  }
  if (e.letters.empty()) return std::nullopt;
  return e;
}

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

size_t letterCount(std::string_view typed) {
  const std::optional<ReadEntry> entry = readEntry(typed);
  return entry ? entry->letters.size() : 0;
}

}  // namespace

WordListFile parseWordList(std::string_view bytes) {
  WordListFile result;
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  // The lines that hold entries, with their numbers.
  std::vector<std::pair<int, std::string_view>> lines;
  bool separators = false;
  for (int number = 1; !bytes.empty(); ++number) {
    const size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (isNoteLine(line) || isBlankLine(line)) continue;
    lines.emplace_back(number, line);
    separators = separators || line.find_first_of(",;") != std::string_view::npos;
  }
  // One line of words without commas or semicolons: "lion tiger bear".
  const bool splitAtBlanks = lines.size() == 1 && !separators;
  std::vector<int> firstLine;  // of each entry kept
  for (const auto& [number, line] : lines) {
    size_t pos = 0;
    while (pos <= line.size()) {
      size_t stop = pos;
      while (stop < line.size() && !isEntryEnd(line[stop]) && !(splitAtBlanks && isBlank(line[stop]))) ++stop;
      const std::string_view typed = trimmed(line.substr(pos, stop - pos));
      pos = stop + 1;
      if (typed.empty()) continue;
      const std::optional<ReadEntry> entry = readEntry(typed);
      std::optional<WordListProblem::Kind> kind;
      if (!entry)
        kind = WordListProblem::notLetters;
      else if (entry->letters.size() > static_cast<size_t>(kMostWordLetters))
        kind = WordListProblem::tooLong;
      if (kind) {
        result.problem = WordListProblem{*kind, number, std::string(typed)};
        return result;
      }
      // Duplicates count: a list of thousands of one entry is no list to read on.
      if (result.words.size() + result.duplicates.size() == static_cast<size_t>(kMostWordsToPlace)) {
        result.problem = WordListProblem{WordListProblem::tooMany, number, std::string(typed)};
        return result;
      }
      const auto same = std::find(result.words.begin(), result.words.end(), entry->letters);
      if (same != result.words.end()) {
        const size_t first = static_cast<size_t>(same - result.words.begin());
        result.duplicates.push_back({entry->shown, result.shown[first], number, firstLine[first]});
        continue;
      }
      result.words.push_back(entry->letters);
      result.shown.push_back(entry->shown);
      result.typed.emplace_back(typed);
      firstLine.push_back(number);
      if (entry->folded) result.folded.push_back(entry->shown);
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
    case WordListProblem::notLetters:
      return where +
             "holds no letter, or a character other than letters, blanks, hyphens, apostrophes and full "
             "stops";
    case WordListProblem::tooLong:
      return where + "has " + std::to_string(letterCount(problem.typed)) + " letters; a word has at most " +
             std::to_string(kMostWordLetters);
    case WordListProblem::tooMany:
      return where + "is one entry too many; a list holds at most " + std::to_string(kMostWordsToPlace) +
             " entries";
    case WordListProblem::noWords: break;
  }
  return where;
}

namespace {

// Characters a terminal does not show as themselves: C1 controls, and the
// marks that reorder or hide text around them (U+202E turns the rest of
// a line around, U+200B takes no room).
bool isInvisibleMark(long code) {
  return (code >= 0x80 && code <= 0x9F) || code == 0x061C || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF;
}

}  // namespace

std::string printableText(std::string_view text, size_t mostCharacters) {
  std::string out;
  for (size_t characters = 0; !text.empty(); ++characters) {
    if (characters == mostCharacters) return out + "...";
    const auto lead = static_cast<uint8_t>(text[0]);
    const size_t length = static_cast<size_t>(utf8SequenceLength(lead));
    const bool control = lead < 0x20 || lead == 0x7F;
    const long code =
        !control && length > 0 && length <= text.size() ? decodeUtf8Sequence(text.substr(0, length)) : -1;
    if (isInvisibleMark(code)) {
      char escaped[12];
      std::snprintf(escaped, sizeof escaped, "\\u%04lX", code);
      out += escaped;
      text.remove_prefix(length);
      continue;
    }
    if (code >= 0) {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", lead);
    out += escaped;
    text.remove_prefix(1);
  }
  return out;
}

}  // namespace qx
