// The puzzle as data, for other programs. The document is written a word
// at a time, so that a puzzle of tens of thousands of words never stands in
// memory as a tree of values as well as its text.
#include <nlohmann/json.hpp>

#include "engine/mask.h"
#include "export/renderers.h"
#include "export/sheet_text.h"
#include "make/shape.h"
#include "platform/cp437.h"

namespace qx {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 2;

// Appends `value` as dump(2) would write it `depth` levels down.
void appendValue(std::string& out, const Json& value, int depth) {
  const std::string text = value.dump(kIndent);
  const std::string indent(static_cast<size_t>(depth * kIndent), ' ');
  for (size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (at > 0) out += '\n' + indent;
    out.append(text, at, end - at);
  }
}

Json wordJson(const Puzzle& p, const PlacedEntry& w) {
  Json cells = Json::array();
  for (const auto& [col, row] : cellsOf(p, w)) cells.push_back({col, row});
  return {{"word", p.entryOf(w).shown},
          {"start", {{"col", w.start.col}, {"row", w.start.row}}},
          {"direction", directionName(engine::numberOf(w.start.direction))},
          {"cells", cells}};
}

// One puzzle's object, `depth` levels down, its words last.
void appendPuzzle(std::string& out, const Puzzle& p, int depth) {
  Json directions = Json::array();
  for (int d : directionNumbers(p.directions)) directions.push_back(directionName(d));
  Json grid = Json::array();
  for (int r = 1; r <= p.grid.rows(); ++r)
    grid.push_back(sheetLetters(p.grid.rowText(r)));  // no cell as a blank
  Json head = {{"title", p.title},
               {"cols", p.grid.cols()},
               {"rows", p.grid.rows()},
               {"grid", grid},
               {"directions", directions}};
  if (p.shaped()) head["mask"] = maskRows(engine::maskOf(p.grid));
  if (p.message) {
    Json cells = Json::array();
    for (const auto& [col, row] : freeCellsInOrder(p)) cells.push_back({col, row});
    head["message"] = {{"text", p.message->typed}, {"letters", utf8Of(p.message->letters)}, {"cells", cells}};
  }
  const std::string inner(static_cast<size_t>((depth + 1) * kIndent), ' ');
  out += "{\n";
  for (const auto& [key, value] : head.items()) {
    out += inner + Json(key).dump() + ": ";
    appendValue(out, value, depth + 1);
    out += ",\n";
  }
  out += inner + "\"words\": ";
  const std::vector<PlacedEntry> listed = listedPlacements(p);
  if (listed.empty()) {
    out += "[]";
  } else {
    out += "[\n";
    for (size_t i = 0; i < listed.size(); ++i) {
      out += inner + std::string(kIndent, ' ');
      appendValue(out, wordJson(p, listed[i]), depth + 2);
      out += i + 1 < listed.size() ? ",\n" : "\n";
    }
    out += inner + "]";
  }
  out += '\n' + std::string(static_cast<size_t>(depth * kIndent), ' ') + "}";
}

}  // namespace

std::string renderJson(const Puzzle& p) {
  std::string out;
  appendPuzzle(out, p, 0);
  out += '\n';
  return out;
}

std::string renderJson(const std::vector<Puzzle>& puzzles) {
  if (puzzles.empty()) return "[]\n";
  std::string out = "[\n";
  for (size_t i = 0; i < puzzles.size(); ++i) {
    out += std::string(kIndent, ' ');
    appendPuzzle(out, puzzles[i], 1);
    out += i + 1 < puzzles.size() ? ",\n" : "\n";
  }
  out += "]\n";
  return out;
}

}  // namespace qx
