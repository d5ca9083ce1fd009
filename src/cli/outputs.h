// The files a command-line run writes: the program's own puzzle file and
// the rendered sheets, written whole and all together: a failure at any of
// them replaces none.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/directions.h"
#include "export/renderers.h"
#include "files/puzzle_file_format.h"
#include "platform/files.h"
#include "platform/process_io.h"

namespace qx {

struct OutputRequest {
  std::optional<std::string> puz, pdf, svg, text, json;  // paths as given
  bool key = false;
  SheetOptions sheet;          // the paper, and how the sheets are set
  int perPage = 1;             // sheets on a page of the PDF
  long long creationDate = 0;  // stamped into a PDF

  bool sheets() const { return pdf || svg || text || json; }
};

// A puzzle to write, with the seed that made it where its key should name
// it, and the ways its words were allowed to run.
struct PuzzleToWrite {
  PuzzleFileRecord record;
  std::optional<uint32_t> seed;
  engine::DirectionSet directions = engine::DirectionSet::all();
  std::map<std::string, std::string> shownAs;  // a word's letters to the list's text, where they differ
};

// A file that could not be written (or read), with its error number.
struct FileFailure {
  std::string path;
  int code;
};

// The file of puzzle `number` (from 1) of `count` where each has its own:
// the path as given for one puzzle, else numbered.
std::string pathOf(const std::string& path, int number, int count);

// The paths a request writes for `count` puzzles, the keys' SVGs included.
// Several puzzles share one PDF and one JSON (an array); each has its own
// puzzle file, SVG and text, numbered from 1 before the name's extension
// ("pets-2.svg").
std::vector<std::string> OutputPaths(const OutputRequest& request, int count = 1);

// Writes every output asked for; with none, the text sheets go to standard
// output. Throws FileFailure; SheetDoesNotFit; PlatformError when a record
// cannot be rendered.
void WriteOutputs(const std::vector<PuzzleToWrite>& puzzles, const OutputRequest& request, Files& files,
                  ProcessIo& io);

}  // namespace qx
