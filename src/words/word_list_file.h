// A word list as a file or the web page's text box holds it: words of the
// letters A to Z in any case, separated by blanks, tabs, commas or line
// ends; lines whose first non-blank character is "#" are notes. A pure
// function of the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/grid.h"

namespace qx {

// A word fits the largest grid the engine makes; a sheet holds the list.
inline constexpr int kMostWordLetters = engine::kMostGridSide;
inline constexpr int kMostWordsToPlace = 150;
// A word list longer than this is no word list (notes included, it is far
// beyond 150 words of 40 letters).
inline constexpr uint64_t kMostWordListBytes = 1 << 20;

struct WordListProblem {
  enum Kind { notLetters, tooLong, tooMany, noWords };
  Kind kind = noWords;
  int line = 0;       // physical line from 1, blank and note lines counted; 0 for noWords
  std::string typed;  // the word as it stands in the file
  bool operator==(const WordListProblem&) const = default;
};

struct WordListFile {
  std::vector<std::string> words;          // upper-cased, in the order of the file
  std::optional<WordListProblem> problem;  // the first one met
};

WordListFile parseWordList(std::string_view bytes);

// The message for a problem in the list read from `source` (a file name, or
// "standard input").
std::string wordListMessage(const std::string& source, const WordListProblem& problem);

// A word is quoted in a message with at most this many characters; a longer
// one (a file that is one long run of junk) is cut and ends in "...".
inline constexpr size_t kMostQuotedCharacters = 40;

// Text as it may be shown on a terminal: valid UTF-8 is kept, control bytes
// and bytes that are not UTF-8 are written as \xNN. Past mostCharacters
// characters (a UTF-8 character or a written byte each) the rest is left
// out and "..." ends the text.
std::string printableText(std::string_view text, size_t mostCharacters = SIZE_MAX);

}  // namespace qx
