/*
 * Turns a JSON request body into PuzzleSettings, or into the first problem found in it.
 * readSettings looks each member up by name in the kSettings table, has kindProblem check the
 * value's type and limits, and then calls the row's store function, which writes one field. That
 * order matters: the store functions read the value as its kind without checking again. Rules that
 * span two settings, or a missing word list, are tested after the last member. directionsOf later
 * settles which directions the settings mean.
 */
#include "web/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/directions.h"
#include "export/headless_make.h"
#include "export/option_values.h"
#include "words/word_list_file.h"

namespace qx::web {

namespace {

using Json = nlohmann::json;

enum class Kind { text, wholeNumber, flag, names };

using Problem = std::optional<SettingsProblem>;

// One setting: its name in the JSON, the kind of value it takes and, for a
// whole number, its limits; `store` keeps a value of that kind (within the
// limits) or names what is wrong with it.
struct Setting {
  std::string_view name;
  Kind kind;
  // Both inclusive, and read for wholeNumber rows only; the other rows carry 0, 0.
  uint64_t least, most;
  Problem (*store)(const Json& value, PuzzleSettings& s);
};

Problem problem(std::string_view setting, const std::string& what) {
  return SettingsProblem{std::string(setting) + ": " + what, 0, {}};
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
// An optional field takes the type inside it: std::optional<int> is read as int, while a bool
// stays bool.
template <class T>
struct FieldValue<std::optional<T>> {
  using type = T;
};
// The field is a template argument, so each instance is a plain function that fits the store
// pointer of a row.
template <auto field>
Problem keep(const Json& v, PuzzleSettings& s) {
  s.*field = v.get<typename FieldValue<std::remove_reference_t<decltype(s.*field)>>::type>();
  return {};
}

// Rows are found by name, so their order matters only to settingNames, which lists them as they
// stand here.
const Setting kSettings[] = {
    {"words", Kind::text, 0, 0,
     [](const Json& v, PuzzleSettings& s) -> Problem {
       WordListFile list = parseWordList(v.get_ref<const std::string&>());
       if (list.problem)
         return SettingsProblem{wordListMessage("words", *list.problem), list.problem->line,
                                list.problem->typed};
       s.list = std::move(list);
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
       // The field is written before the test; a name that gives no size leaves it empty, and
       // readSettings then drops s with the problem.
       s.size = gridSizeNamed(v.get_ref<const std::string&>());
       if (!s.size)
         return problem("size", "columns x rows, as 15x12, each from " + std::to_string(kLeastFixedSide) +
                                    " to " + std::to_string(engine::kMostGridSide));
       return {};
     }},
    {"level", Kind::wholeNumber, kLeastLevel, kMostLevel, keep<&PuzzleSettings::level>},
    {"directions", Kind::names, 0, 0,
     [](const Json& v, PuzzleSettings& s) -> Problem {
       std::vector<engine::Direction> named;
       for (const Json& name : v) {
         const std::string& n = name.get_ref<const std::string&>();
         const std::optional<engine::Direction> d = engine::directionNamed(n);
         if (!d)
           return problem("directions", "\"" + printableText(n) + "\" is not a direction; the directions are " +
                                            directionNamesText());
         if (std::find(named.begin(), named.end(), *d) != named.end())
           return problem("directions", "\"" + n + "\" is named twice");
         named.push_back(*d);
       }
       // An empty list passes kindProblem and the loop, and is refused here because it lacks
       // right.
       if (std::find(named.begin(), named.end(), engine::Direction::right) == named.end())
         return problem("directions", kDirectionsNeedRight);
       s.directions = engine::DirectionSet::of(named);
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
    {"count", Kind::wholeNumber, 1, kMostSetPuzzles, keep<&PuzzleSettings::count>},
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
      // A negative number or one with a fraction part is not held as unsigned, so -1 and 5.0 fail
      // before get could convert them. With 1 as the least, 0 is refused and 1 accepted.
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
  // With exceptions off, malformed text gives a discarded value instead of a throw.
  const Json doc = Json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object())
    return SettingsProblem{"the request is not a JSON object of settings", 0, {}};
  PuzzleSettings s;
  // The library's default object keeps its members sorted by name, so of two faulty settings the
  // first in that order is reported, not the first typed: fill before size.
  for (const auto& [name, value] : doc.items()) {
    const auto setting = std::find_if(std::begin(kSettings), std::end(kSettings),
                                      [&](const Setting& row) { return row.name == name; });
    if (setting == std::end(kSettings))
      return *problem(printableText(name), "no such setting; the settings are " + settingNames());
    // The name has been checked by now: null under an unknown name is still refused.
    if (value.is_null()) continue;  // as if not given
    if (Problem p = kindProblem(*setting, value)) return *p;
    if (Problem p = setting->store(value, s)) return *p;
  }
  if (s.list.words.empty()) return *problem("words", "the word list is missing");
  // These ask whether a setting was given, not what it holds; naming the default level beside
  // directions is refused too.
  if (s.level && s.directions) return *problem("level and directions", "give one of them");
  if (s.fill && s.size) return *problem("fill and size", "give one of them");
  return s;
}

// Named directions win; without them an absent level counts as kDefaultLevel.
engine::DirectionSet directionsOf(const PuzzleSettings& s) {
  if (s.directions) return *s.directions;
  return levelDirections(s.level.value_or(kDefaultLevel));
}

}  // namespace qx::web
