// A stored puzzle, as `export` takes it, on arbitrary bytes. A file that
// holds no finished puzzle may only be refused; one that is accepted has
// every word at its cells and its first word across the bottom, its text
// and JSON are what they claim, and saved again it reads back the same.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

#include "export/renderers.h"
#include "files/puzzle_file_format.h"
#include "files/puzzle_record.h"
#include "fuzz_check.h"
#include "platform/cp437.h"
#include "platform/failure.h"

namespace {

// Each placement's letters and start, in placing order.
std::vector<std::tuple<qx::engine::Word, int, int, qx::engine::Direction>> placedLetters(
    const qx::Puzzle& p) {
  std::vector<std::tuple<qx::engine::Word, int, int, qx::engine::Direction>> placed;
  for (const qx::PlacedEntry& w : p.placements)
    placed.emplace_back(p.entryOf(w).letters, w.start.col, w.start.row, w.start.direction);
  return placed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::Puzzle p;
  try {
    p = qx::puzzleOf(qx::readPuzzleFile(qx::fuzz::bytesOf(data, size)));
  } catch (const qx::PlatformError&) {
    return 0;  // the reader's refusals have a target of their own
  }
  qx::fuzz::require(p.placements.size() == p.entries.size(), "one placement for each entry");
  std::vector<bool> placedOnce(p.entries.size(), false);
  for (const qx::PlacedEntry& w : p.placements) {
    qx::fuzz::require(w.entry >= 0 && static_cast<size_t>(w.entry) < p.entries.size() && !placedOnce[w.entry],
                      "every entry is placed once");
    placedOnce[w.entry] = true;
    qx::engine::Word letters;
    for (const auto& [col, row] : qx::cellsOf(p, w)) {
      qx::fuzz::require(p.grid.inside(col, row), "a word's cells are in the grid");
      letters += p.grid.at(col, row);
    }
    qx::fuzz::require(letters == p.entryOf(w).letters, "a word reads along its cells");
  }
  const qx::engine::Word& first = p.firstEntry().letters;
  const int firstLength = static_cast<int>(first.size());
  qx::fuzz::require(
      qx::engine::readAlong(p.grid,
                            {p.grid.cols() - firstLength + 1, p.grid.rows(), qx::engine::Direction::right},
                            firstLength) == first,
      "the first word reads across the bottom, ending at the right edge");
  const std::vector<qx::PlacedEntry> listed = qx::listedPlacements(p);
  qx::fuzz::require(std::is_sorted(listed.begin(), listed.end(),
                                   [&](const qx::PlacedEntry& a, const qx::PlacedEntry& b) {
                                     return p.entryOf(a).letters < p.entryOf(b).letters;
                                   }),
                    "the sheet lists the words in the order of their letters");

  const std::string text = qx::renderText(p, true);
  qx::fuzz::require(std::none_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\n'; }),
                    "the text holds no control byte but line ends");
  bool utf8 = true;
  for (size_t at = 0; utf8 && at < text.size();) {
    const int length = qx::utf8SequenceLength(static_cast<uint8_t>(text[at]));
    utf8 = length > 0 && at + length <= text.size() &&
           qx::decodeUtf8Sequence(std::string_view(text).substr(at, length)) >= 0;
    at += static_cast<size_t>(length);
  }
  qx::fuzz::require(utf8, "the text is UTF-8");
  std::vector<std::string> rows;
  for (int r = 1; r <= p.grid.rows(); ++r) rows.push_back(qx::utf8Of(p.grid.rowText(r)));
  const nlohmann::json doc = nlohmann::json::parse(qx::renderJson(p));
  qx::fuzz::require(doc["words"].size() == p.placements.size() && doc["grid"] == rows,
                    "the JSON holds the puzzle");

  // Every row of its record indexes its own word, so each keeps it.
  const qx::Puzzle back = qx::puzzleOf(qx::readPuzzleFile(qx::writePuzzleFile(qx::recordOf(p))));
  qx::fuzz::require(back.grid == p.grid && placedLetters(back) == placedLetters(p),
                    "the puzzle saved and read back is the same puzzle");
  return 0;
}
