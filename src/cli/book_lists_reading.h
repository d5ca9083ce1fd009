// The word lists of a book as they stand in the files: a folder's word
// files (NAME.txt, in name order), those in its folders named after a
// difficulty (easy/, medium/, hard/, expert/) for those chapters, or the
// rows of one CSV file.
#pragma once

#include <string>
#include <vector>

#include "make/book_lists.h"
#include "platform/files.h"

namespace qx {

// A list with the file it comes from, as messages name it (a CSV's with
// its theme).
struct SourcedList {
  BookList list;
  std::string source;
};

// The lists of the folder or CSV file at `path`; a folder's files outside
// any difficulty's folder take `difficulty`, as do CSV rows without one;
// the words are read with `rule`. Throws Refusal.
std::vector<SourcedList> readBookLists(Files& files, const std::string& path, Difficulty difficulty,
                                       LettersRule rule);

}  // namespace qx
