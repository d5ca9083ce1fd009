#include "cli/outputs.h"

#include <utility>
#include <vector>

#include "export/finished_puzzle.h"
#include "export/option_values.h"
#include "platform/failure.h"

namespace qx {

std::vector<std::string> OutputPaths(const OutputRequest& o) {
  std::vector<std::string> paths;
  for (const auto* path : {&o.puz, &o.pdf, &o.svg, &o.text, &o.json})
    if (*path) paths.push_back(**path);
  if (o.svg && o.key) paths.push_back(keySvgName(*o.svg));
  return paths;
}

void WriteOutputs(const PuzzleFileRecord& record, const OutputRequest& o, Files& files, ProcessIo& io) {
  // Everything is rendered before anything is written, so a record that
  // cannot be rendered leaves no file behind.
  std::vector<std::pair<std::string, std::string>> writes;  // path, bytes
  if (o.puz) writes.emplace_back(*o.puz, writePuzzleFile(record));
  if (o.sheets() || !o.puz) {
    const FinishedPuzzle p = finishedPuzzleOf(record);
    if (o.pdf) writes.emplace_back(*o.pdf, renderPdf(p, o.paper, o.key, o.creationDate));
    if (o.svg) {
      writes.emplace_back(*o.svg, renderSvg(p, o.paper, false));
      if (o.key) writes.emplace_back(keySvgName(*o.svg), renderSvg(p, o.paper, true));
    }
    if (o.text) writes.emplace_back(*o.text, renderText(p, o.key));
    if (o.json) writes.emplace_back(*o.json, renderJson(p));
    if (!o.sheets() && !o.puz) {
      try {
        io.writeStandardOutput(renderText(p, o.key));
      } catch (const PlatformError& e) {
        throw FileFailure{"standard output", e.code};
      }
    }
  }
  for (const auto& [path, bytes] : writes) {
    try {
      files.writeAll(programFileName(path), bytes);
    } catch (const PlatformError& e) {
      throw FileFailure{path, e.code};
    }
  }
}

}  // namespace qx
