#include "make/settings.h"

#include <algorithm>
#include <utility>

#include "make/limits.h"
#include "make/setting_values.h"

namespace qx {

namespace {

using Stored = std::optional<std::string>;
const Stored kStored;

std::string range(uint64_t least, uint64_t most) {
  return std::to_string(least) + " to " + std::to_string(most);
}

template <class T>
struct ValueOf {
  using type = T;
};
template <class T>
struct ValueOf<std::optional<T>> {
  using type = T;
};

// A whole number within the row's limits into `field`, else the row's `what`.
template <class Field>
Stored storeNumber(std::string_view value, uint64_t least, uint64_t most, Field& field,
                   const std::string& what) {
  const std::optional<uint64_t> n = wholeNumber(value, least, most);
  if (!n) return what;
  field = static_cast<typename ValueOf<Field>::type>(*n);
  return kStored;
}

const std::string kFillWhat = "the fill is a whole number from " + range(kLeastFill, kMostFill);
const std::string kSeedWhat = "the seed is a whole number from " + range(0, kMostSeed);
const std::string kTriesWhat = "the number of searches is a whole number from " + range(1, kMostTries);
const std::string kCountWhat = "a set has " + range(1, kMostSetPuzzles) + " puzzles";
const std::string kPerPageWhat = "a page holds 1 or " + std::to_string(kMostSheetsPerPage) + " sheets";
const std::string kLevelWhat = "the level is " + range(kLeastLevel, kMostLevel);
const std::string kSizeWhat =
    "the size is COLSxROWS, each side from " + range(kLeastFixedSide, engine::kMostGridSide);
const std::string kPaperWhat = "the paper is a4 or letter";
const std::string kDirectionsWhat = "a list of direction names, of these: " + directionNamesText();
const std::string kFlagWhat = "true or false";

Stored storeWordList(std::string_view value, std::optional<WordListFile>& list) {
  list = parseWordList(value);
  return kStored;  // a fault in the list is the caller's to word, with its line
}

// A flag's value: "1" turns it from its default to the other.
bool turned(std::string_view value) { return value == "1"; }

const Setting kSettings[] = {
    {"words", "-w,--words", SettingKind::wordList, 0, 0, "FILE", "Word list file, or - for standard input",
     "a text", [](std::string_view v, MakeSettings& s) { return storeWordList(v, s.words); }},
    {"title", "-t,--title", SettingKind::text, 0, 0, "TEXT", "Title of the puzzle", "a text",
     [](std::string_view v, MakeSettings& s) -> Stored {
       TitleValue title = titleValue(v);
       if (!title.cp437) return title.problem;
       s.title = std::move(*title.cp437);
       return kStored;
     }},
    {"fill", "-f,--fill", SettingKind::wholeNumber, kLeastFill, kMostFill, "PERCENT",
     "Percentage of the grid the words fill, 1 to 999 (default 80)", kFillWhat,
     [](std::string_view v, MakeSettings& s) {
       return storeNumber(v, kLeastFill, kMostFill, s.fill, kFillWhat);
     }},
    {"seed", "-s,--seed", SettingKind::wholeNumber, 0, kMostSeed, "N",
     "Seed of the random draws (default from the clock)", kSeedWhat,
     [](std::string_view v, MakeSettings& s) { return storeNumber(v, 0, kMostSeed, s.seed, kSeedWhat); }},
    {"count", "--count", SettingKind::wholeNumber, 1, kMostSetPuzzles, "N",
     "Puzzles of the same words, 1 to 100, with the seeds after one another (default 1)", kCountWhat,
     [](std::string_view v, MakeSettings& s) {
       return storeNumber(v, 1, kMostSetPuzzles, s.count, kCountWhat);
     }},
    {"size", "--size", SettingKind::text, 0, 0, "COLSxROWS",
     "Fix the grid: columns x rows, each 2 to 40 (default from the fill)", kSizeWhat,
     [](std::string_view v, MakeSettings& s) -> Stored {
       s.size = gridSizeNamed(v);
       return s.size ? kStored : kSizeWhat;
     }},
    {"key", "--key", SettingKind::flag, 0, 0, "", "Add the answer key", kFlagWhat,
     [](std::string_view v, MakeSettings& s) {
       s.key = turned(v);
       return kStored;
     },
     true},
    {"paper", "--paper", SettingKind::text, 0, 0, "PAPER", "Paper of PDF and SVG: a4 or letter (default a4)",
     kPaperWhat,
     [](std::string_view v, MakeSettings& s) -> Stored {
       const std::optional<Paper> paper = paperNamed(v);
       if (!paper) return kPaperWhat;
       s.sheet.paper = *paper;
       return kStored;
     },
     true},
    {"lowercase", "--lowercase", SettingKind::flag, 0, 0, "",
     "Set the grid, the word list and the key in lowercase", kFlagWhat,
     [](std::string_view v, MakeSettings& s) {
       s.sheet.lowercase = turned(v);
       return kStored;
     },
     true},
    {"nameLine", "--name-line", SettingKind::flag, 0, 0, "", "Add a line for the solver's name and the date",
     kFlagWhat,
     [](std::string_view v, MakeSettings& s) {
       s.sheet.nameLine = turned(v);
       return kStored;
     },
     true},
    {"hint", "--no-hint", SettingKind::flag, 0, 0, "", "Leave out the lines under the word list", kFlagWhat,
     [](std::string_view v, MakeSettings& s) {
       s.sheet.hint = !turned(v);
       return kStored;
     },
     true},
    {"perPage", "--per-page", SettingKind::wholeNumber, 1, kMostSheetsPerPage, "N",
     "Sheets on each page of the PDF: 1, or 2 small ones (default 1)", kPerPageWhat,
     [](std::string_view v, MakeSettings& s) {
       return storeNumber(v, 1, kMostSheetsPerPage, s.perPage, kPerPageWhat);
     },
     true},
    {"keepContained", "--keep-contained", SettingKind::flag, 0, 0, "",
     "Keep words that lie inside another word", kFlagWhat,
     [](std::string_view v, MakeSettings& s) {
       s.keepContained = turned(v);
       return kStored;
     }},
    {"avoid", "--avoid", SettingKind::wordList, 0, 0, "FILE",
     "Words the fill never spells, forwards or backwards (a word list file)", "a text",
     [](std::string_view v, MakeSettings& s) { return storeWordList(v, s.avoid); }},
    {"allowCopies", "--allow-copies", SettingKind::flag, 0, 0, "", "Let a word read twice in the grid",
     kFlagWhat,
     [](std::string_view v, MakeSettings& s) {
       s.allowCopies = turned(v);
       return kStored;
     }},
    {"directions", "--directions", SettingKind::names, 0, 0, "LIST",
     "Ways words may run, separated by commas: right (always), down, down-right, up-left, left, up, "
     "down-left, "
     "up-right (default all)",
     kDirectionsWhat,
     [](std::string_view v, MakeSettings& s) -> Stored {
       DirectionList list = directionList(v);
       if (!list.problem.empty()) return std::move(list.problem);
       s.directions = engine::DirectionSet::of(list.directions);
       return kStored;
     }},
    {"level", "--level", SettingKind::wholeNumber, kLeastLevel, kMostLevel, "1|2|3",
     "Directions by level: 1 right and down, 2 also down-right and up-right, 3 all eight (default)",
     kLevelWhat,
     [](std::string_view v, MakeSettings& s) {
       return storeNumber(v, kLeastLevel, kMostLevel, s.level, kLevelWhat);
     }},
    {"tries", "--tries", SettingKind::wholeNumber, 1, kMostTries, "N",
     "Searches in all while the search ends Not Possible (default 1)", kTriesWhat,
     [](std::string_view v, MakeSettings& s) { return storeNumber(v, 1, kMostTries, s.tries, kTriesWhat); }},
};

bool given(const std::vector<const Setting*>& rows, std::string_view name) {
  return std::any_of(rows.begin(), rows.end(), [&](const Setting* row) { return row->name == name; });
}

}  // namespace

std::span<const Setting> settingsTable() { return kSettings; }

const Setting* settingNamed(std::string_view name) {
  for (const Setting& row : kSettings)
    if (row.name == name) return &row;
  return nullptr;
}

const Setting* settingOfOption(std::string_view option) {
  for (const Setting& row : kSettings) {
    std::string_view names = row.option;
    while (!names.empty()) {
      const size_t comma = names.find(',');
      if (names.substr(0, comma) == option) return &row;
      names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    }
  }
  return nullptr;
}

std::optional<SettingProblem> storeSetting(const Setting& setting, std::string_view value, MakeSettings& s) {
  if (std::optional<std::string> what = setting.store(value, s))
    return SettingProblem{{&setting}, printableText(value), std::move(*what), std::nullopt};
  static const std::optional<WordListFile> kNoList;
  const std::optional<WordListFile>& list = setting.name == "words"   ? s.words
                                            : setting.name == "avoid" ? s.avoid
                                                                      : kNoList;
  if (list && list->problem) return SettingProblem{{&setting}, std::nullopt, {}, list->problem};
  return std::nullopt;
}

std::optional<SettingProblem> combinationProblem(const MakeSettings& s,
                                                 const std::vector<const Setting*>& rows) {
  const auto clash = [](std::string_view a, std::string_view b) {
    return SettingProblem{{settingNamed(a), settingNamed(b)}, std::nullopt, "give one of them", std::nullopt};
  };
  if (given(rows, "level") && given(rows, "directions")) return clash("level", "directions");
  if (given(rows, "fill") && given(rows, "size")) return clash("fill", "size");
  // A fill free to spell a word twice cannot also keep it from spelling one.
  if (given(rows, "allowCopies") && s.allowCopies && given(rows, "avoid"))
    return clash("allowCopies", "avoid");
  if (!given(rows, "words"))
    return SettingProblem{{settingNamed("words")}, std::nullopt, "the word list is missing", std::nullopt};
  return std::nullopt;
}

engine::DirectionSet directionsOf(const MakeSettings& s) {
  if (s.directions) return *s.directions;
  return levelDirections(s.level.value_or(kDefaultLevel));
}

MakeRequest requestOf(const MakeSettings& s, uint32_t clockSeed) {
  MakeRequest r;
  if (s.words) takeEntries(r, *s.words);
  if (s.avoid) r.avoid = s.avoid->words;
  r.title = s.title;
  r.fill = s.fill.value_or(kDefaultFill);
  r.size = s.size;
  r.directions = directionsOf(s);
  r.seed = s.seed.value_or(clockSeed);
  r.tries = s.tries;
  r.keepContained = s.keepContained;
  r.allowCopies = s.allowCopies;
  return r;
}

}  // namespace qx
