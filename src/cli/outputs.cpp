#include "cli/outputs.h"

#include <utility>
#include <vector>

#include "cli/option_values.h"
#include "export/finished_puzzle.h"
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
  // cannot be rendered leaves no file behind; the files are then written
  // together, so a failure at any of them leaves every old file as it was.
  std::vector<std::string> paths;  // as given, for the messages
  std::vector<WholeFile> writes;
  const auto add = [&](const std::string& path, std::string bytes) {
    paths.push_back(path);
    writes.push_back({programFileName(path), std::move(bytes)});
  };
  if (o.puz) add(*o.puz, writePuzzleFile(record));
  if (o.sheets() || !o.puz) {
    const FinishedPuzzle p = finishedPuzzleOf(record);
    if (o.pdf) add(*o.pdf, renderPdf(p, o.paper, o.key, o.creationDate));
    if (o.svg) {
      add(*o.svg, renderSvg(p, o.paper, false));
      if (o.key) add(keySvgName(*o.svg), renderSvg(p, o.paper, true));
    }
    if (o.text) add(*o.text, renderText(p, o.key));
    if (o.json) add(*o.json, renderJson(p));
    if (!o.sheets() && !o.puz) {
      try {
        io.writeStandardOutput(renderText(p, o.key));
      } catch (const PlatformError& e) {
        throw FileFailure{"standard output", e.code};
      }
    }
  }
  try {
    files.writeAllTogether(writes);
  } catch (const FileSetFailure& f) {
    throw FileFailure{paths[f.file], f.code};
  }
}

}  // namespace qx
