// A word list as a file or the web page's text box holds it: entries separated by line ends,
// commas and semicolons (a list of one line without them, at blanks too);
// lines whose first non-blank character is "#" are notes. An entry holds
// letters in any case, of one script (Latin, with marks or without, Greek
// or Cyrillic; a mark typed after its letter is joined to it), and blanks,
// hyphens, apostrophes and full stops, which the grid leaves out ("NEW
// YORK", "O'HARE"). A pure function of the file's bytes and the letters rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/letter_index.h"
#include "make/grid_letters.h"
#include "make/letters.h"
#include "make/limits.h"

namespace qx {

// The apostrophe as word processors type it, which an entry may hold.
inline constexpr char32_t kRightQuote = 0x2019;

struct WordListProblem {
  // mixedScripts: an entry of letters of two scripts, or of another script
  // than the entries before it
  enum Kind { notLetters, tooLong, tooMany, noWords, mixedScripts };
  WordListProblem() = default;
  WordListProblem(Kind kind, int line, std::string typed) : kind(kind), line(line), typed(std::move(typed)) {}

  Kind kind = noWords;
  int line = 0;       // physical line from 1, blank and note lines counted; 0 for noWords
  std::string typed;  // the word as it stands in the file
  // mixedScripts: the scripts met, the list's (or the entry's first) first;
  // and the entry of the list's script, where the entry's own are one
  Script script = Script::latin, otherScript = Script::latin;
  std::string firstTyped;
  int letters = 0;  // tooLong: the entry's
  bool operator==(const WordListProblem&) const = default;
};

// An entry left out since an earlier one has the same letters.
struct DuplicateEntry {
  std::string shown, firstShown;  // as listed (UTF-8)
  int line = 0, firstLine = 0;
  bool operator==(const DuplicateEntry&) const = default;
};

struct WordListFile {
  std::vector<engine::Word> words;  // the grid's letters of each entry, in capitals, in the order of the file
  std::vector<std::string> shown;   // each as the list shows it: UTF-8, upper-cased, blanks single
  std::vector<std::string> typed;   // each as the list gives it, blanks around it left out
  std::vector<std::string> folded;  // shown, the entries with letters folded to A to Z (CAFÉ)
  std::vector<DuplicateEntry> duplicates;
  std::optional<WordListProblem> problem;  // the first one met
  Script script = Script::latin;           // of every entry
};

// `oneScript`: an entry of another script than the first is a problem (a
// list of words to avoid may mix them).
WordListFile parseWordList(std::string_view bytes, LettersRule rule = LettersRule::fold,
                           bool oneScript = true);

// The grid's letters of one entry, as a list reads it; none where it is
// not one.
std::optional<engine::Word> entryLetters(std::string_view typed, LettersRule rule);

// The message for a problem in the list read from `source` (a file name, or
// "standard input").
std::string wordListMessage(const std::string& source, const WordListProblem& problem);

// A word is quoted in a message with at most this many characters; a longer
// one (a file that is one long run of junk) is cut and ends in "...".
inline constexpr size_t kMostQuotedCharacters = 40;

// Text as it may be shown on a terminal: valid UTF-8 is kept, control bytes
// and bytes that are not UTF-8 are written as \xNN, and the marks that
// reorder or hide text (U+202E, U+200F, U+200B) as \uNNNN, so that what
// is shown reads as the bytes run. Past mostCharacters
// characters (a UTF-8 character or a written byte each) the rest is left
// out and "..." ends the text.
std::string printableText(std::string_view text, size_t mostCharacters = SIZE_MAX);

}  // namespace qx
