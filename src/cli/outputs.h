// The files a command-line run writes: the program's own puzzle file and
// the rendered sheets, written whole and all together: a failure at any of
// them replaces none. An output named "-" goes to standard output.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "make/puzzle.h"
#include "make/sheet_options.h"
#include "platform/files.h"
#include "platform/process_io.h"

namespace qx {

// The name of an output that goes to standard output.
inline constexpr char kStandardStream[] = "-";

struct OutputRequest {
  std::optional<std::string> puz, pdf, svg, text, json;  // paths as given
  bool key = false;
  SheetOptions sheet;          // the paper, and how the sheets are set
  int perPage = 1;             // sheets on a page of the PDF
  long long creationDate = 0;  // stamped into a PDF

  bool sheets() const { return pdf || svg || text || json; }
};

// A file that could not be written (or read), with its error number.
struct FileFailure {
  std::string path;
  int code;
};

// The file of puzzle `number` (from 1) of `count` where each has its own:
// the path as given for one puzzle, or for standard output, else numbered.
std::string pathOf(const std::string& path, int number, int count);

// The files a request writes for `count` puzzles, the keys' SVGs included;
// standard output is none of them. Several puzzles share one PDF and one
// JSON (an array); each has its own puzzle file, SVG and text, numbered
// from 1 before the name's extension ("pets-2.svg").
std::vector<std::string> OutputPaths(const OutputRequest& request, int count = 1);

// The file name a puzzle file written to `path` stores.
std::string storedFileName(const std::string& path);

// Writes every output asked for; with none, the text sheets go to standard
// output. Throws FileFailure; SheetDoesNotFit.
void WriteOutputs(const std::vector<Puzzle>& puzzles, const OutputRequest& request, Files& files,
                  ProcessIo& io);

}  // namespace qx
