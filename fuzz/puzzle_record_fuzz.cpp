// A stored puzzle, as `export` takes it, on arbitrary bytes. A file that
// holds no finished puzzle may only be refused; one that is accepted has
// every listed word at its cells, and its text and JSON are what they claim.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "export/renderers.h"
#include "files/puzzle_file_format.h"
#include "fuzz_check.h"
#include "platform/cp437.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::FinishedPuzzle p;
  try {
    p = qx::finishedPuzzleOf(qx::readPuzzleFile(qx::fuzz::bytesOf(data, size)));
  } catch (const qx::PlatformError&) {
    return 0;  // the reader's refusals have a target of their own
  }
  std::vector<std::string> placed;
  for (const qx::PlacedWord& w : p.placed) {
    std::string letters;
    for (const auto& [col, row] : w.cells) {
      qx::fuzz::require(col >= 1 && col <= p.cols && row >= 1 && row <= p.rows,
                        "a word's cells are in the grid");
      letters += p.grid[row - 1][col - 1];
    }
    qx::fuzz::require(letters == w.word, "a word reads along its cells");
    placed.push_back(w.word);
  }
  qx::fuzz::require(placed == p.words, "every listed word is placed once, in the list's order");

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
  const nlohmann::json doc = nlohmann::json::parse(qx::renderJson(p));
  qx::fuzz::require(doc["words"].size() == p.words.size() && doc["grid"] == p.grid,
                    "the JSON holds the puzzle");
  return 0;
}
