/*
 * Reads a word list into entries for the grid, or stops at a problem and words the message for it.
 * parseWordList goes over the text twice, first into lines and then into entries, since how a line
 * splits depends on the whole list. readEntry checks an entry's characters and builds its grid
 * letters and its shown text side by side; entryLetters uses it too, so a single entry is judged
 * as a list's would be. What was kept before a problem stays in the result. Text from outside
 * passes through printableText on its way into a message.
 */
#include "make/word_list_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>
#include <variant>

#include "platform/cp437.h"

namespace qx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Both are ASCII, which never occurs inside a longer UTF-8 sequence, so a line can be cut at these
// bytes without decoding it.
bool isEntryEnd(char c) { return c == ',' || c == ';'; }
// The carriage return counts as blank, so lines ended by CR LF read like those ended by LF.
bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\r'; }
// Marks that belong to an entry as written but not to the grid.
bool isInnerMark(char32_t c) { return c == '-' || c == '\'' || c == '.' || c == kRightQuote; }

// Only a "#" that comes first makes a note: "lion # big" is still a line of entries.
bool isNoteLine(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// An entry's letters and its text as shown, or the problem of its
// characters.
struct ReadEntry {
  engine::Word letters;
  std::string shown;
  Script script = Script::latin;
  bool folded = false;
};
// The problem of an entry; for letters of two scripts, the scripts in the
// order met.
struct EntryProblem {
  WordListProblem::Kind kind;
  Script first = Script::latin, other = Script::latin;
};
std::variant<ReadEntry, EntryProblem> readEntry(std::string_view typed, LettersRule rule) {
  // Joining comes first, so that a letter and a mark typed after it reach the loop as one
  // character.
  const std::optional<std::u32string> text = composedText(typed);
  if (!text) return EntryProblem{WordListProblem::notLetters};
  ReadEntry e;
  bool blank = false;  // a blank is pending between two parts
  bool lettered = false;
  for (const char32_t c : *text) {
    if (isBlank(c)) {
      // Blanks before the first character leave nothing pending, a run gives one space, and blanks
      // at the end are never written: "  new   york " is shown as "NEW YORK".
      blank = !e.shown.empty();
      continue;
    }
    if (blank) e.shown += ' ';
    blank = false;
    if (const std::optional<Letter> letter = letterOf(c)) {
      // The script starts out as Latin before any letter is read, so without `lettered` a Greek
      // entry would fail at its first letter.
      if (lettered && letter->script != e.script)
        return EntryProblem{WordListProblem::mixedScripts, e.script, letter->script};
      e.script = letter->script;
      lettered = true;
      appendUtf8(e.shown, letter->capital);
      appendGridLetters(e.letters, *letter, rule);
      // Looks at the character as typed: ASCII letters never set the flag, and once set it stays
      // set for the entry.
      e.folded = e.folded || (c >= 0x80 && rule == LettersRule::fold && letter->script == Script::latin);
    } else if (isInnerMark(c)) {
      appendUtf8(e.shown, c);
    } else {
      return EntryProblem{WordListProblem::notLetters};
    }
  }
  // An entry of marks alone, such as "--", gets through the loop but gives the grid nothing.
  if (e.letters.empty()) return EntryProblem{WordListProblem::notLetters};
  return e;
}

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  // The text has a non-blank here, so the search from the end finds one too: " ox " has first 1
  // and last 2, a length of 2.
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

// Drops the kind of problem, and does not apply the length limit that parseWordList does.
std::optional<engine::Word> entryLetters(std::string_view typed, LettersRule rule) {
  auto entry = readEntry(typed, rule);
  if (!std::holds_alternative<ReadEntry>(entry)) return std::nullopt;
  return std::move(std::get<ReadEntry>(entry).letters);
}

// words, shown, typed and firstLine grow together, so one index means the same entry in each; a
// change that skips one of them breaks the report of duplicates.
WordListFile parseWordList(std::string_view bytes, LettersRule rule, bool oneScript) {
  WordListFile result;
  // Left in place, the mark would belong to the first entry, or hide the "#" of a note on the
  // first line.
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  // The lines that hold entries, with their numbers.
  std::vector<std::pair<int, std::string_view>> lines;
  bool separators = false;
  for (int number = 1; !bytes.empty(); ++number) {
    const size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    // The last line may have no line end; then the rest is taken, otherwise the line and its "\n".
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
    // pos may equal the size, after a closing comma. "ox," has size 3: the turn at 0 reads "ox",
    // the turn at 3 finds an empty entry, and pos 4 ends the loop.
    while (pos <= line.size()) {
      size_t stop = pos;
      while (stop < line.size() && !isEntryEnd(line[stop]) && !(splitAtBlanks && isBlank(line[stop]))) ++stop;
      const std::string_view typed = trimmed(line.substr(pos, stop - pos));
      pos = stop + 1;
      if (typed.empty()) continue;
      auto read = readEntry(typed, rule);
      if (const auto* p = std::get_if<EntryProblem>(&read)) {
        result.problem = WordListProblem{p->kind, number, std::string(typed)};
        result.problem->script = p->first;
        result.problem->otherScript = p->other;
        return result;
      }
      const ReadEntry* entry = &std::get<ReadEntry>(read);
      // Counts grid letters, so blanks and marks do not use up the limit.
      if (entry->letters.size() > static_cast<size_t>(kMostWordLetters)) {
        result.problem = WordListProblem{WordListProblem::tooLong, number, std::string(typed)};
        result.problem->letters = static_cast<int>(entry->letters.size());
        return result;
      }
      // The first entry sets the script of the list, and later ones leave it alone even where
      // scripts may mix.
      if (result.typed.empty()) result.script = entry->script;
      if (oneScript && entry->script != result.script) {
        result.problem = WordListProblem{WordListProblem::mixedScripts, number, std::string(typed)};
        result.problem->script = result.script;
        result.problem->otherScript = entry->script;
        // The entries kept so far share the list's script, so the first serves as the example.
        // wordListMessage also tells by this text which of the two mixedScripts messages to give.
        result.problem->firstTyped = result.typed.front();
        return result;
      }
      // Duplicates count: a list of thousands of one entry is no list to read on.
      if (result.words.size() + result.duplicates.size() == static_cast<size_t>(kMostWordsToPlace)) {
        // Tested before the entry is stored: exactly kMostWordsToPlace entries pass, and the next
        // is reported even if it repeats an earlier one.
        result.problem = WordListProblem{WordListProblem::tooMany, number, std::string(typed)};
        return result;
      }
      // Compares grid letters, not text, so "NEW YORK" and "NEWYORK" are the same entry.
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
  // This kind has no line and no word to quote, so it returns before `where` is built.
  if (problem.kind == WordListProblem::noWords) return shown + ": no words to place";
  const std::string where = shown + ":" + std::to_string(problem.line) + ": \"" +
                            printableText(problem.typed, kMostQuotedCharacters) + "\" ";
  switch (problem.kind) {
    case WordListProblem::notLetters:
      return where +
             "holds no letter, or a character other than letters, blanks, hyphens, apostrophes and full "
             "stops";
    case WordListProblem::mixedScripts:
      if (!problem.firstTyped.empty())
        return where + "is in " + std::string(scriptName(problem.otherScript)) +
               " letters, and the list's \"" + printableText(problem.firstTyped, kMostQuotedCharacters) +
               "\" in " + std::string(scriptName(problem.script)) + "; a list holds letters of one script";
      // Here both scripts come from the one entry, in the order met.
      return where + "mixes " + std::string(scriptName(problem.script)) + " and " +
             std::string(scriptName(problem.otherScript)) + " letters; an entry holds letters of one script";
    case WordListProblem::tooLong:
      return where + "has " + std::to_string(problem.letters) + " letters; a word has at most " +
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
  // The -1 of bytes that do not decode falls in none of these ranges.
  return (code >= 0x80 && code <= 0x9F) || code == 0x061C || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF;
}

}  // namespace

std::string printableText(std::string_view text, size_t mostCharacters) {
  std::string out;
  for (size_t characters = 0; !text.empty(); ++characters) {
    // Tested only while text remains, so a text of just the limit is left whole: with 3, "abc"
    // stays and "abcd" becomes "abc...".
    if (characters == mostCharacters) return out + "...";
    const auto lead = static_cast<uint8_t>(text[0]);
    const size_t length = static_cast<size_t>(utf8SequenceLength(lead));
    const bool control = lead < 0x20 || lead == 0x7F;
    // Control bytes are valid UTF-8, so they are held back by their own test; they share -1 with
    // stray bytes and sequences cut off by the end of the text.
    const long code =
        !control && length > 0 && length <= text.size() ? decodeUtf8Sequence(text.substr(0, length)) : -1;
    if (isInvisibleMark(code)) {
      // The marks end at U+FEFF, so four digits are enough: six characters and the closing zero.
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
    // Goes on at the very next byte, so the bytes C3 41 are shown as "\xC3A" and the letter is not
    // lost.
    text.remove_prefix(1);
  }
  return out;
}

}  // namespace qx
