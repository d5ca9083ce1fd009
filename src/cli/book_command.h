// `book`: a puzzle book in one PDF from a folder of word files or one CSV
// of theme and word rows: a title page, the contents, one puzzle to a page
// by chapter of difficulty, and the solutions at the back.
#pragma once

#include <optional>
#include <string>

#include "cli/command_line.h"

namespace qx {

// The options as typed; book checks them.
struct BookArguments {
  std::string source;              // a folder, or a CSV file
  std::optional<std::string> out;  // the PDF (-o or --pdf; - for standard output)
  std::optional<std::string> title, trim, solutionsPerPage, difficulty, seed, letters, fillLetters;
  bool largePrint = false, quiet = false;
};

// Makes and writes the book; gives the exit status. Throws Refusal.
int makeBook(const BookArguments& arguments, CliServices& services);

}  // namespace qx
