/*
 * Turns finished puzzle records into output files, or into text on standard output when no output
 * was requested. WriteOutputs renders each format into memory, pairing its bytes with a path, and
 * passes the whole batch to Files in one call. OutputPaths works out the same names without
 * rendering, and both rely on pathOf for numbering.
 */
#include "cli/outputs.h"

#include <utility>
#include <vector>

#include "export/finished_puzzle.h"
#include "export/option_values.h"
#include "platform/failure.h"

namespace qx {

std::string pathOf(const std::string& path, int number, int count) {
  return count == 1 ? path : numberedName(path, number);
}

std::vector<std::string> OutputPaths(const OutputRequest& o, int count) {
  std::vector<std::string> paths;
  for (const auto* path : {&o.pdf, &o.json})
    if (*path) paths.push_back(**path);
  for (int n = 1; n <= count; ++n) {
    for (const auto* path : {&o.puz, &o.svg, &o.text})
      if (*path) paths.push_back(pathOf(**path, n, count));
    // The key's name is built from the numbered name, so with several puzzles each gets its own
    // key file.
    if (o.svg && o.key) paths.push_back(keySvgName(pathOf(*o.svg, n, count)));
  }
  return paths;
}

void WriteOutputs(const std::vector<PuzzleToWrite>& puzzles, const OutputRequest& o, Files& files,
                  ProcessIo& io) {
  // Everything is rendered before anything is written, so a record that
  // cannot be rendered leaves no file behind; the files are then written
  // together, so a failure at any of them leaves every old file as it was.
  const int count = static_cast<int>(puzzles.size());
  // Runs parallel to writes: add pushes to both, so an index into one fits the other.
  std::vector<std::string> paths;  // as given, for the messages
  std::vector<WholeFile> writes;
  const auto add = [&](const std::string& path, std::string bytes) {
    paths.push_back(path);
    writes.push_back({programFileName(path), std::move(bytes)});
  };
  if (o.puz)
    for (int n = 1; n <= count; ++n) add(pathOf(*o.puz, n, count), writePuzzleFile(puzzles[n - 1].record));
  // Skipped only when the puzzle file is the sole output; with nothing requested it still runs, to
  // make the text for standard output.
  if (o.sheets() || !o.puz) {
    std::vector<FinishedPuzzle> finished;
    for (const PuzzleToWrite& w : puzzles) {
      finished.push_back(finishedPuzzleOf(w.record));
      finished.back().seed = w.seed;
      finished.back().directions = directionNumbers(w.directions);
      showAsListed(finished.back(), w.shownAs);
    }
    if (o.pdf) add(*o.pdf, renderPdfSet(finished, o.sheet, o.key, o.perPage, o.creationDate));
    // One puzzle gives a single JSON value, any other count an array.
    if (o.json) add(*o.json, count == 1 ? renderJson(finished.front()) : renderJson(finished));
    std::string shown;  // the text sheets, for standard output
    for (int n = 1; n <= count; ++n) {
      const FinishedPuzzle& p = finished[n - 1];
      if (o.svg) {
        const std::string svg = pathOf(*o.svg, n, count);
        add(svg, renderSvg(p, o.sheet, false));
        if (o.key) add(keySvgName(svg), renderSvg(p, o.sheet, true));
      }
      if (o.text) add(pathOf(*o.text, n, count), renderText(p, o.key, o.sheet));
      if (!o.sheets() && !o.puz) shown += (n > 1 ? "\n" : "") + renderText(p, o.key, o.sheet);
    }
    if (!o.sheets() && !o.puz) {
      try {
        // Reached after the loop, so a puzzle that fails to render leaves standard output
        // untouched.
        io.writeStandardOutput(shown);
      } catch (const PlatformError& e) {
        throw FileFailure{"standard output", e.code};
      }
    }
  }
  try {
    files.writeAllTogether(writes);
  } catch (const FileSetFailure& f) {
    // f.file is the position in writes, which finds the path as the user gave it.
    throw FileFailure{paths[f.file], f.code};
  }
}

}  // namespace qx
