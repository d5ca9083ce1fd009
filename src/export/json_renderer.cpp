// The puzzle as data, for other programs.
#include <nlohmann/json.hpp>

#include "export/renderers.h"
#include "export/sheet_text.h"

namespace qx {
namespace {

nlohmann::ordered_json jsonOf(const FinishedPuzzle& p) {
  nlohmann::ordered_json words = nlohmann::ordered_json::array();
  for (const PlacedWord& w : p.placed) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const auto& [col, row] : w.cells) cells.push_back({col, row});
    words.push_back({{"word", w.shown},
                     {"start", {{"col", w.col}, {"row", w.row}}},
                     {"direction", directionName(w.direction)},
                     {"cells", cells}});
  }
  nlohmann::ordered_json directions = nlohmann::ordered_json::array();
  for (int d : p.directions) directions.push_back(directionName(d));
  return {{"title", sheetText(p.title)}, {"cols", p.cols},       {"rows", p.rows},
          {"grid", p.grid},              {"directions", directions}, {"words", words}};
}

}  // namespace

std::string renderJson(const FinishedPuzzle& p) { return jsonOf(p).dump(2) + "\n"; }

std::string renderJson(const std::vector<FinishedPuzzle>& puzzles) {
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const FinishedPuzzle& p : puzzles) all.push_back(jsonOf(p));
  return all.dump(2) + "\n";
}

}  // namespace qx
