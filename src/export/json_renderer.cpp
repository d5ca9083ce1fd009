// The puzzle as data, for other programs.
#include <nlohmann/json.hpp>

#include "export/renderers.h"
#include "export/sheet_text.h"
#include "puzzle/directional_placer.h"

namespace qx {

std::string directionName(int d) {
  const DirectionRule& rule = directionRule(d);
  std::string name = rule.dr < 0 ? "up" : rule.dr > 0 ? "down" : "";
  if (rule.dc != 0) name += std::string(name.empty() ? "" : "-") + (rule.dc < 0 ? "left" : "right");
  return name;
}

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
