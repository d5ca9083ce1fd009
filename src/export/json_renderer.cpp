// The puzzle as data, for other programs. The document is written a word
// at a time, so that a puzzle of tens of thousands of words never stands in
// memory as a tree of values as well as its text.
#include <nlohmann/json.hpp>

#include "export/renderers.h"
#include "export/sheet_text.h"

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

Json wordJson(const PlacedWord& w) {
  Json cells = Json::array();
  for (const auto& [col, row] : w.cells) cells.push_back({col, row});
  return {{"word", w.shown},
          {"start", {{"col", w.col}, {"row", w.row}}},
          {"direction", directionName(w.direction)},
          {"cells", cells}};
}

// One puzzle's object, `depth` levels down, its words last.
void appendPuzzle(std::string& out, const FinishedPuzzle& p, int depth) {
  Json directions = Json::array();
  for (int d : p.directions) directions.push_back(directionName(d));
  const Json head = {{"title", sheetText(p.title)}, {"cols", p.cols},
                     {"rows", p.rows},              {"grid", p.grid},
                     {"directions", directions}};
  const std::string inner(static_cast<size_t>((depth + 1) * kIndent), ' ');
  out += "{\n";
  for (const auto& [key, value] : head.items()) {
    out += inner + Json(key).dump() + ": ";
    appendValue(out, value, depth + 1);
    out += ",\n";
  }
  out += inner + "\"words\": ";
  if (p.placed.empty()) {
    out += "[]";
  } else {
    out += "[\n";
    for (size_t i = 0; i < p.placed.size(); ++i) {
      out += inner + std::string(kIndent, ' ');
      appendValue(out, wordJson(p.placed[i]), depth + 2);
      out += i + 1 < p.placed.size() ? ",\n" : "\n";
    }
    out += inner + "]";
  }
  out += '\n' + std::string(static_cast<size_t>(depth * kIndent), ' ') + "}";
}

}  // namespace

std::string renderJson(const FinishedPuzzle& p) {
  std::string out;
  appendPuzzle(out, p, 0);
  out += '\n';
  return out;
}

std::string renderJson(const std::vector<FinishedPuzzle>& puzzles) {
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
