/*
 * Turns a JSON request body into puzzle settings by way of text: each value is checked against its
 * table row's kind, rendered as text and handed to storeSetting, which fills one MakeSettings. The
 * first problem ends the reading and is returned in place of the settings. Once the values are in,
 * their combination is checked.
 */
#include "web/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qx::web {

namespace {

using Json = nlohmann::json;

std::string settingNames() {
  std::string names;
  for (const Setting& row : settingsTable()) names += (names.empty() ? "" : ", ") + std::string(row.name);
  return names;
}

// A JSON value of the row's kind as the text the table's rows take, or
// nothing when it is of another kind: a whole number in decimal digits, a
// flag as "1" or "0", a list of names joined by commas.
std::optional<std::string> valueText(const Setting& row, const Json& v) {
  switch (row.kind) {
    case SettingKind::wordList:
    case SettingKind::shape:
    case SettingKind::text:
      if (v.is_string()) return v.get<std::string>();
      break;
    case SettingKind::wholeNumber:
      // Whole numbers from zero up: 12 becomes "12", while -3, 2.0 and a number past 64 bits parse
      // as other kinds and are refused.
      if (v.is_number_unsigned()) return std::to_string(v.get<uint64_t>());
      break;
    case SettingKind::flag:
      if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
      break;
    case SettingKind::names: {
      if (!v.is_array()) break;
      std::string names;
      for (const Json& name : v) {
        // A comma inside a name would read as two names once joined, so the whole list is refused.
        if (!name.is_string() || name.get_ref<const std::string&>().find(',') != std::string::npos)
          return std::nullopt;
        names += (names.empty() ? "" : ",") + name.get<std::string>();
      }
      return names;
    }
  }
  return std::nullopt;
}

}  // namespace

RequestProblem pageProblem(const SettingProblem& p) {
  std::string names;
  for (const Setting* s : p.settings) names += (names.empty() ? "" : " and ") + std::string(s->name);
  if (p.list) return {wordListMessage(names, *p.list), p.list->line, p.list->typed};
  return {names + ": " + p.what, 0, {}};
}

std::variant<MakeSettings, RequestProblem> readSettings(std::string_view body) {
  // With exceptions off, malformed text comes back as a discarded value.
  const Json doc = Json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object())
    return RequestProblem{"the request is not a JSON object of settings", 0, {}};
  MakeSettings s;
  std::vector<const Setting*> given;
  // Rows that readsLetters picks out are stored in a second pass, after the others, whatever order
  // the names come in.
  for (const bool lettered : {false, true})
    for (const auto& [name, value] : doc.items()) {
      const Setting* row = settingNamed(name);
      if (!row)
        return RequestProblem{
            printableText(name) + ": no such setting; the settings are " + settingNames(), 0, {}};
      if (value.is_null() || readsLetters(*row) != lettered) continue;  // null: as if not given
      const std::optional<std::string> text = valueText(*row, value);
      if (!text) return RequestProblem{std::string(row->name) + ": " + row->what, 0, {}};
      if (std::optional<SettingProblem> p = storeSetting(*row, *text, s)) return pageProblem(*p);
      // Null settings never get here, so the combination check is told only of names really given.
      given.push_back(row);
    }
  if (std::optional<SettingProblem> p = combinationProblem(s, given)) return pageProblem(*p);
  return s;
}

}  // namespace qx::web
