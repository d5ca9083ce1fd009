/*
 * Renders a set of puzzles into bytes held in memory, hands the named files over in one call, then
 * sends what was meant for standard output. OutputPaths works out the same file names without
 * rendering, so its choices and those of WriteOutputs must change together. Both number their
 * files through pathOf and keep "-" out of the list of files.
 */
#include "cli/outputs.h"

#include <utility>
#include <vector>

#include "cli/output_names.h"
#include "export/renderers.h"
#include "files/puzzle_file_format.h"
#include "files/puzzle_record.h"
#include "platform/failure.h"
#include "state/text.h"

namespace qx {

namespace {

bool toStandardOutput(const std::optional<std::string>& path) { return path && *path == kStandardStream; }

}  // namespace

std::string pathOf(const std::string& path, int number, int count) {
  // "-" is never numbered, so the sheets of a set sent there join in one stream.
  return count == 1 || path == kStandardStream ? path : numberedName(path, number);
}

std::vector<std::string> OutputPaths(const OutputRequest& o, int count) {
  std::vector<std::string> paths;
  const auto add = [&](const std::optional<std::string>& path, int n) {
    if (path && !toStandardOutput(path)) paths.push_back(pathOf(*path, n, count));
  };
  for (const auto* shared : {&o.pdf, &o.json})  // one file for the whole set
    if (*shared && !toStandardOutput(*shared)) paths.push_back(**shared);
  for (int n = 1; n <= count; ++n) {
    add(o.puz, n);
    add(o.svg, n);
    add(o.text, n);
    // The key is a file of its own only beside an SVG that goes to a file; the PDF and text
    // renderers take o.key instead.
    if (o.svg && o.key && !toStandardOutput(o.svg)) paths.push_back(keySvgName(pathOf(*o.svg, n, count)));
  }
  return paths;
}

std::string storedFileName(const std::string& path) {
  return path == kStandardStream ? kUnnamedPuzzleFile : upperCased(programFileName(path));
}

void WriteOutputs(const std::vector<Puzzle>& puzzles, const OutputRequest& o, Files& files, ProcessIo& io) {
  // Everything is rendered before anything is written, so a puzzle that
  // cannot be rendered leaves no file behind; the files are then written
  // together, so a failure at any of them leaves every old file as it was.
  const int count = static_cast<int>(puzzles.size());
  std::vector<std::string> paths;  // as given, for the messages
  std::vector<WholeFile> writes;
  std::string shown;  // for standard output
  const auto add = [&](const std::string& path, std::string bytes) {
    if (path == kStandardStream) {
      shown += bytes;
      return;
    }
    // paths and writes grow in step, so an index into one fits the other; the failure handler
    // below relies on this to report the path as given.
    paths.push_back(path);
    writes.push_back({programFileName(path), std::move(bytes)});
  };
  for (int n = 1; n <= count && o.puz; ++n) {
    PuzzleFileRecord record = recordOf(puzzles[n - 1]);
    const std::string path = pathOf(*o.puz, n, count);
    // The record stores the numbered name, so puzzle 2 of a set written to "pets.puz" stores
    // "PETS-2.PUZ".
    record.fileName = storedFileName(path);
    add(path, writePuzzleFile(record));
  }
  if (o.pdf) add(*o.pdf, renderPdfSet(puzzles, o.sheet, o.key, o.perPage, o.creationDate));
  if (o.json) add(*o.json, count == 1 ? renderJson(puzzles.front()) : renderJson(puzzles));
  // o.puz is tested apart because sheets() does not count it; a puzzle file alone also keeps the
  // text sheets from being shown.
  const bool textToStandardOutput = !o.sheets() && !o.puz;
  for (int n = 1; n <= count; ++n) {
    const Puzzle& p = puzzles[n - 1];
    if (o.svg) {
      const std::string svg = pathOf(*o.svg, n, count);
      add(svg, renderSvg(p, o.sheet, false));
      if (o.key) add(svg == kStandardStream ? svg : keySvgName(svg), renderSvg(p, o.sheet, true));
    }
    if (o.text)
      add(pathOf(*o.text, n, count),
          (n > 1 && toStandardOutput(o.text) ? "\n" : "") + renderText(p, o.key, o.sheet));
    if (textToStandardOutput) shown += (n > 1 ? "\n" : "") + renderText(p, o.key, o.sheet);
  }
  try {
    files.writeAllTogether(writes);
  } catch (const FileSetFailure& f) {
    throw FileFailure{paths[f.file], f.code};
  }
  // Standard output comes last: if the files fail nothing is shown, but a failure here leaves the
  // files already written.
  if (shown.empty()) return;
  try {
    io.writeStandardOutput(shown);
  } catch (const PlatformError& e) {
    throw FileFailure{"standard output", e.code};
  }
}

}  // namespace qx
