#include "web/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "export/option_values.h"
#include "engine/directions.h"
#include "export/sheet_text.h"
#include "words/word_list_file.h"

namespace qx::web {

namespace {

using Json = nlohmann::json;

// Limits of settings the command line does not have yet; its own, when it
// has them, take their place.
inline constexpr int kLeastSide = 2, kMostSide = 40;
inline constexpr int kMostLevel = 3;  // all directions
inline constexpr int kMostCount = 100;

enum class Kind { text, wholeNumber, flag, names };

using Problem = std::optional<SettingsProblem>;

// One setting: its name in the JSON, the kind of value it takes and, for a
// whole number, its limits; `store` keeps a value of that kind (within the
// limits) or names what is wrong with it.
struct Setting {
  std::string_view name;
  Kind kind;
  uint64_t least, most;
  Problem (*store)(const Json& value, PuzzleSettings& s);
};

Problem problem(std::string_view setting, const std::string& what) {
  return SettingsProblem{std::string(setting) + ": " + what, 0, {}};
}

std::vector<std::string> allDirectionNames() {
  std::vector<std::string> names;
  for (int d = 1; d <= engine::kDirectionCount; ++d) names.push_back(directionName(d));
  return names;
}

std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

// Keeps a value already of the setting's kind and within its limits, in
// the field it goes to as it stands.
template <class T>
struct FieldValue {
  using type = T;
};
template <class T>
struct FieldValue<std::optional<T>> {
  using type = T;
};
template <auto field>
Problem keep(const Json& v, PuzzleSettings& s) {
  s.*field = v.get<typename FieldValue<std::remove_reference_t<decltype(s.*field)>>::type>();
  return {};
}

// "15x12": columns, then rows.
std::optional<GridSize> gridSizeNamed(std::string_view text) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto cols = wholeNumber(text.substr(0, x), kLeastSide, kMostSide);
  const auto rows = wholeNumber(text.substr(x + 1), kLeastSide, kMostSide);
  if (!cols || !rows) return std::nullopt;
  return GridSize{static_cast<int>(*cols), static_cast<int>(*rows)};
}

const Setting kSettings[] = {
    {"words", Kind::text, 0, 0,
     [](const Json& v, PuzzleSettings& s) -> Problem {
       WordListFile list = parseWordList(v.get_ref<const std::string&>());
       if (list.problem)
         return SettingsProblem{wordListMessage("words", *list.problem), list.problem->line,
                                list.problem->typed};
       s.words = std::move(list.words);
       return {};
     }},
    {"title", Kind::text, 0, 0,
     [](const Json& v, PuzzleSettings& s) -> Problem {
       TitleValue title = titleValue(v.get_ref<const std::string&>());
       if (!title.cp437) return problem("title", title.problem);
       s.title = std::move(*title.cp437);
       return {};
     }},
    {"fill", Kind::wholeNumber, kLeastFill, kMostFill, keep<&PuzzleSettings::fill>},
    {"size", Kind::text, 0, 0,
     [](const Json& v, PuzzleSettings& s) -> Problem {
       s.size = gridSizeNamed(v.get_ref<const std::string&>());
       if (!s.size)
         return problem("size", "columns x rows, as 15x12, each from " + std::to_string(kLeastSide) + " to " +
                                    std::to_string(kMostSide));
       return {};
     }},
    {"level", Kind::wholeNumber, 1, kMostLevel, keep<&PuzzleSettings::level>},
    {"directions", Kind::names, 0, 0,
     [](const Json& v, PuzzleSettings& s) -> Problem {
       const std::vector<std::string> known = allDirectionNames();
       std::vector<std::string> names;
       for (const Json& name : v) {
         const std::string& n = name.get_ref<const std::string&>();
         if (std::find(known.begin(), known.end(), n) == known.end())
           return problem("directions", "\"" + printableText(n) +
                                            "\" is not a direction; the directions are " + listed(known));
         if (std::find(names.begin(), names.end(), n) != names.end())
           return problem("directions", "\"" + n + "\" is named twice");
         names.push_back(n);
       }
       if (names.empty()) return problem("directions", "at least one direction");
       s.directions = std::move(names);
       return {};
     }},
    {"lowercase", Kind::flag, 0, 0, keep<&PuzzleSettings::lowercase>},
    {"nameLine", Kind::flag, 0, 0, keep<&PuzzleSettings::nameLine>},
    {"paper", Kind::text, 0, 0,
     [](const Json& v, PuzzleSettings& s) -> Problem {
       const std::optional<Paper> paper = paperNamed(v.get_ref<const std::string&>());
       if (!paper) return problem("paper", "a4 or letter");
       s.paper = *paper;
       return {};
     }},
    {"count", Kind::wholeNumber, 1, kMostCount, keep<&PuzzleSettings::count>},
    {"key", Kind::flag, 0, 0, keep<&PuzzleSettings::key>},
    {"seed", Kind::wholeNumber, 0, kMostSeed, keep<&PuzzleSettings::seed>},
};

// What a value must be to be of the setting's kind, or nothing when it is.
Problem kindProblem(const Setting& setting, const Json& v) {
  switch (setting.kind) {
    case Kind::text:
      if (!v.is_string()) return problem(setting.name, "a text");
      break;
    case Kind::wholeNumber:
      if (!v.is_number_unsigned() || v.get<uint64_t>() < setting.least || v.get<uint64_t>() > setting.most)
        return problem(setting.name, "a whole number from " + std::to_string(setting.least) + " to " +
                                         std::to_string(setting.most));
      break;
    case Kind::flag:
      if (!v.is_boolean()) return problem(setting.name, "true or false");
      break;
    case Kind::names:
      if (!v.is_array() || !std::all_of(v.begin(), v.end(), [](const Json& n) { return n.is_string(); }))
        return problem(setting.name, "a list of names");
      break;
  }
  return {};
}

std::string settingNames() {
  std::vector<std::string> names;
  for (const Setting& s : kSettings) names.emplace_back(s.name);
  return listed(names);
}

}  // namespace

std::variant<PuzzleSettings, SettingsProblem> readSettings(std::string_view body) {
  const Json doc = Json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object())
    return SettingsProblem{"the request is not a JSON object of settings", 0, {}};
  PuzzleSettings s;
  for (const auto& [name, value] : doc.items()) {
    const auto setting = std::find_if(std::begin(kSettings), std::end(kSettings),
                                      [&](const Setting& row) { return row.name == name; });
    if (setting == std::end(kSettings))
      return *problem(printableText(name), "no such setting; the settings are " + settingNames());
    if (value.is_null()) continue;  // as if not given
    if (Problem p = kindProblem(*setting, value)) return *p;
    if (Problem p = setting->store(value, s)) return *p;
  }
  if (s.words.empty()) return *problem("words", "the word list is missing");
  if (s.level && s.directions) return *problem("level and directions", "give one of them");
  if (s.fill && s.size) return *problem("fill and size", "give one of them");
  return s;
}

std::optional<SettingsProblem> unavailableSetting(const PuzzleSettings& s) {
  const auto allDirections = [&] {
    if (s.level) return *s.level == kMostLevel;
    if (!s.directions) return true;
    return s.directions->size() == static_cast<size_t>(engine::kDirectionCount);
  };
  if (s.size) return problem("size", "a grid of a size of its own is not available yet");
  if (!allDirections())
    return problem(s.level ? "level" : "directions", "words in only some directions are not available yet");
  if (s.lowercase) return problem("lowercase", "lowercase letters are not available yet");
  if (s.nameLine) return problem("nameLine", "a name line is not available yet");
  if (s.count > 1) return problem("count", "class sets are not available yet");
  return {};
}

}  // namespace qx::web
