// A book's CSV reader on arbitrary bytes, which any file given to book may
// hold. It never crashes and gives either lists or a problem, and:
// - a problem names the file and, but for a file without rows, its line;
// - every list has a title of at most the book's length and words without
//   a fault, each with letters no longer than a grid's side;
// - the same bytes read again give the same answer.
#include <string>

#include "fuzz_check.h"
#include "make/book_lists.h"

using qx::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = qx::fuzz::bytesOf(data, size);
  const qx::BookListsRead read = qx::parseBookCsv(bytes, "f.csv", qx::Difficulty::medium);
  const qx::BookListsRead again = qx::parseBookCsv(bytes, "f.csv", qx::Difficulty::medium);
  require(again.problem == read.problem && again.lists.size() == read.lists.size(),
          "the same bytes, the same answer");
  if (read.problem) {
    require(read.problem->rfind("f.csv:", 0) == 0, "a problem names the file");
    require(read.lists.empty(), "a problem gives no lists");
    return 0;
  }
  require(!read.lists.empty() && read.lists.size() <= static_cast<size_t>(qx::kMostBookPuzzles),
          "a book of 1 to the most puzzles");
  for (const qx::BookList& l : read.lists) {
    require(!l.title.empty() && l.title.size() <= qx::kMostBookTitleCharacters,
            "a title of the book's length");
    require(!l.words.problem && !l.words.words.empty(), "words without a fault");
    for (const qx::engine::Word& w : l.words.words)
      require(!w.empty() && w.size() <= static_cast<size_t>(qx::kMostWordLetters), "words a grid can hold");
  }
  return 0;
}
