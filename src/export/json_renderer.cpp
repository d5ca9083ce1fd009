// The puzzle as data, for other programs.
#include <nlohmann/json.hpp>

#include "export/renderers.h"
#include "export/sheet_text.h"
#include "engine/directions.h"

namespace qx {
namespace {

// "up-left", "right", ...: a finished puzzle's directions are 1 to 8.
std::string directionName(int d) { return std::string(engine::info(*engine::directionNumbered(d)).jsonName); }

}  // namespace

std::string renderJson(const FinishedPuzzle& p) {
  nlohmann::ordered_json words = nlohmann::ordered_json::array();
  for (const PlacedWord& w : p.placed) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const auto& [col, row] : w.cells) cells.push_back({col, row});
    words.push_back({{"word", w.word},
                     {"start", {{"col", w.col}, {"row", w.row}}},
                     {"direction", directionName(w.direction)},
                     {"cells", cells}});
  }
  const nlohmann::ordered_json doc = {
      {"title", sheetText(p.title)}, {"cols", p.cols}, {"rows", p.rows}, {"grid", p.grid}, {"words", words}};
  return doc.dump(2) + "\n";
}

}  // namespace qx
