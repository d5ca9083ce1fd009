// The files a command-line run writes: the program's own puzzle file and
// the rendered sheets, written whole and all together: a failure at any of
// them replaces none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/renderers.h"
#include "files/puzzle_file_format.h"
#include "platform/files.h"
#include "platform/process_io.h"

namespace qx {

struct OutputRequest {
  std::optional<std::string> puz, pdf, svg, text, json;  // paths as given
  bool key = false;
  Paper paper = Paper::A4;
  long long creationDate = 0;  // stamped into a PDF

  bool sheets() const { return pdf || svg || text || json; }
};

// A file that could not be written (or read), with its error number.
struct FileFailure {
  std::string path;
  int code;
};

// The paths a request writes, the key's SVG included.
std::vector<std::string> OutputPaths(const OutputRequest& request);

// Writes every output asked for; with none, the text sheet goes to standard
// output. Throws FileFailure; PlatformError when the record cannot be
// rendered.
void WriteOutputs(const PuzzleFileRecord& record, const OutputRequest& request, Files& files, ProcessIo& io);

}  // namespace qx
