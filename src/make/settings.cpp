/*
 * Drives the make settings from one table: each row of kSettings holds a setting's names, limits
 * and help, and a store function that turns text into a field of MakeSettings. storeSetting runs
 * that function, where an empty result means the value was kept and a string says what is wrong.
 * Rows for which readsLetters holds must be stored after the letters row, since their parsing uses
 * s.letters. Once all values are in, combinationProblem checks them against each other, and
 * requestOf turns them into a MakeRequest with its avoided words and fill letters.
 */
#include "make/settings.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "make/default_avoid.h"
#include "make/fill_letters.h"
#include "make/limits.h"
#include "make/setting_values.h"

namespace qx {

namespace {

using Stored = std::optional<std::string>;
// The empty result a store function returns on success; a string in its place is the wording of
// the refusal.
const Stored kStored;

std::string range(uint64_t least, uint64_t most) {
  return std::to_string(least) + " to " + std::to_string(most);
}

template <class T>
struct ValueOf {
  using type = T;
};
// Unwraps an optional field so that the cast goes to the number inside: fill is an optional int
// and casts to int, while count is a plain int and takes the general template.
template <class T>
struct ValueOf<std::optional<T>> {
  using type = T;
};

// A whole number within the row's limits into the field, else the row's `what`.
template <auto field>
Stored wholeNumberInto(const Setting& row, std::string_view value, MakeSettings& s) {
  // The row's limits are the only guard on the cast below, so they must fit the field's type: too
  // large a limit for the uint32_t seed would let high bits be lost without a refusal.
  const std::optional<uint64_t> n = wholeNumber(value, row.least, row.most);
  if (!n) return row.what;
  s.*field = static_cast<typename ValueOf<std::remove_reference_t<decltype(s.*field)>>::type>(*n);
  return kStored;
}

template <auto field>
Stored flagInto(const Setting&, std::string_view value, MakeSettings& s) {
  // Any text but "1" turns the flag off, so a flag never refuses a value.
  s.*field = value == "1";
  return kStored;
}
template <auto field>
Stored sheetFlagInto(const Setting&, std::string_view value, MakeSettings& s) {
  // The value is the field's, not the option's: --no-hint has to arrive here as "0" to clear hint.
  s.sheet.*field = value == "1";
  return kStored;
}

// A fault in the list is the caller's to word, with its line. Words to
// avoid may be of several scripts.
Stored wordListInto(const Setting& row, std::string_view value, MakeSettings& s) {
  // The parsed list is kept even with a fault in it, and kStored is returned all the same;
  // storeSetting then looks into the list for the problem.
  s.*row.list = parseWordList(value, s.letters, row.list == &MakeSettings::words);
  return kStored;
}

Stored lettersInto(const Setting& row, std::string_view value, MakeSettings& s) {
  if (value == "fold") {
    s.letters = LettersRule::fold;
  } else if (value == "keep") {
    s.letters = LettersRule::keep;
  } else {
    return row.what;
  }
  return kStored;
}

Stored fillLettersInto(const Setting& row, std::string_view value, MakeSettings& s) {
  if (value == "list") {
    // "list" is stored as no language, which makes requestOf take the fill's letters from the
    // entries. To later code it is the same as the setting never being given.
    s.fillLanguage.reset();
    return kStored;
  }
  s.fillLanguage = fillLanguageNamed(value);
  return s.fillLanguage ? kStored : row.what;
}

Stored titleInto(const Setting&, std::string_view value, MakeSettings& s) {
  TitleValue title = titleValue(value);
  if (!title.text) return title.problem;
  s.title = std::move(*title.text);
  return kStored;
}

Stored sizeInto(const Setting& row, std::string_view value, MakeSettings& s) {
  s.size = gridSizeNamed(value);
  return s.size ? kStored : row.what;
}

Stored paperInto(const Setting& row, std::string_view value, MakeSettings& s) {
  const std::optional<Paper> paper = paperNamed(value);
  if (!paper) return row.what;
  s.sheet.paper = *paper;
  return kStored;
}

Stored directionsInto(const Setting&, std::string_view value, MakeSettings& s) {
  DirectionList list = directionList(value);
  if (!list.problem.empty()) return std::move(list.problem);
  s.directions = engine::DirectionSet::of(list.directions);
  return kStored;
}

Stored shapeInto(const Setting& row, std::string_view value, MakeSettings& s) {
  // A name, or a mask: a name holds neither a cell nor a line end.
  if (value.find_first_of("#\n") == std::string_view::npos) {
    // Text with neither # nor a line end is looked up as a name, even a lone row of dots, whereas
    // the single line "##.#" goes on to be read as a mask.
    s.shape = Shape::named(value);
    return s.shape ? kStored : row.what;
  }
  ShapeText mask = shapeOfText(value);
  if (!mask.shape) return std::move(mask.problem);
  s.shape = std::move(mask.shape);
  return kStored;
}

Stored messageInto(const Setting&, std::string_view value, MakeSettings& s) {
  MessageValue message = messageValue(value, s.letters);
  if (!message.message) return std::move(message.problem);
  s.message = std::move(message.message);
  return kStored;
}

Stored messagesInto(const Setting&, std::string_view value, MakeSettings& s) {
  MessageList list = messageList(value, s.letters);
  if (!list.problem.empty()) return std::move(list.problem);
  // Each message makes one puzzle, so the list is held to the same limit as count. The check comes
  // before the assignment, so a list that is too long leaves s.messages as it was.
  if (list.messages.size() > static_cast<size_t>(kMostSetPuzzles))
    return "a set has at most " + std::to_string(kMostSetPuzzles) +
           " puzzles, one for each message; the list has " + std::to_string(list.messages.size());
  s.messages = std::move(list.messages);
  return kStored;
}

// Must stand above kSettings: both are initialised at start-up in the order written, and the rows
// copy this string.
const std::string kFlagWhat = "true or false";

// The last values of a row are store, ofSheet, onByDefault and list, so hint's "true, true" marks
// a sheet setting that is on by default. combinationProblem and readsLetters look rows up by name
// as text: renaming a row here without renaming it there stops its checks from firing.
const Setting kSettings[] = {
    {"words", "-w,--words", SettingKind::wordList, 0, 0, "FILE", "Word list file, or - for standard input",
     "a text", wordListInto, false, false, &MakeSettings::words},
    {"title", "-t,--title", SettingKind::text, 0, 0, "TEXT", "Title of the puzzle", "a text", titleInto},
    {"fill", "-f,--fill", SettingKind::wholeNumber, kLeastFill, kMostFill, "PERCENT",
     "Percentage of the grid the words fill, " + range(kLeastFill, kMostFill) + " (default " +
         std::to_string(kDefaultFill) + ")",
     "the fill is a whole number from " + range(kLeastFill, kMostFill), wholeNumberInto<&MakeSettings::fill>},
    {"seed", "-s,--seed", SettingKind::wholeNumber, 0, kMostSeed, "N",
     "Seed of the random draws (default from the clock)",
     "the seed is a whole number from " + range(0, kMostSeed), wholeNumberInto<&MakeSettings::seed>},
    {"count", "--count", SettingKind::wholeNumber, 1, kMostSetPuzzles, "N",
     "Puzzles of the same words, " + range(1, kMostSetPuzzles) +
         ", with the seeds after one another (default 1)",
     "a set has " + range(1, kMostSetPuzzles) + " puzzles", wholeNumberInto<&MakeSettings::count>},
    {"size", "--size", SettingKind::text, 0, 0, "COLSxROWS",
     "Fix the grid: columns x rows (\"15x12\", \"15 x 12\"), or one side for a square, each " +
         range(kLeastFixedSide, engine::kMostGridSide) + " (default a square with room around the words)",
     "the size is COLSxROWS, or one side for a square, each side from " +
         range(kLeastFixedSide, engine::kMostGridSide),
     sizeInto},
    {"key", "--key", SettingKind::flag, 0, 0, "", "Add the answer key", kFlagWhat,
     flagInto<&MakeSettings::key>, true},
    {"paper", "--paper", SettingKind::text, 0, 0, "PAPER", "Paper of PDF and SVG: a4 or letter (default a4)",
     "the paper is a4 or letter", paperInto, true},
    {"lowercase", "--lowercase", SettingKind::flag, 0, 0, "",
     "Set the grid, the word list and the key in lowercase", kFlagWhat,
     sheetFlagInto<&SheetOptions::lowercase>, true},
    {"nameLine", "--name-line", SettingKind::flag, 0, 0, "", "Add a line for the solver's name and the date",
     kFlagWhat, sheetFlagInto<&SheetOptions::nameLine>, true},
    {"hint", "--no-hint", SettingKind::flag, 0, 0, "", "Leave out the lines under the word list", kFlagWhat,
     sheetFlagInto<&SheetOptions::hint>, true, true},
    {"perPage", "--per-page", SettingKind::wholeNumber, 1, kMostSheetsPerPage, "N",
     "Sheets on each page of the PDF: 1, or 2 small ones (default 1)",
     "a page holds 1 or " + std::to_string(kMostSheetsPerPage) + " sheets",
     wholeNumberInto<&MakeSettings::perPage>, true},
    {"keepContained", "--keep-contained", SettingKind::flag, 0, 0, "",
     "Keep words that lie inside another word", kFlagWhat, flagInto<&MakeSettings::keepContained>},
    {"avoid", "--avoid", SettingKind::wordList, 0, 0, "FILE",
     "Words the fill never spells, forwards or backwards (a word list file), besides the default list",
     "a text", wordListInto, false, false, &MakeSettings::avoid},
    {"defaultAvoid", "--no-default-avoid", SettingKind::flag, 0, 0, "",
     "Let the fill spell the default list of rude words, swearing, insults, slurs and potty words, "
     "which it never spells otherwise: English, and the language of --fill-letters (of a list of kept "
     "Latin letters with none named, every Latin one; of a Greek or Cyrillic list, its script's: "
     "el; ru and uk)",
     kFlagWhat, flagInto<&MakeSettings::defaultAvoid>, false, true},
    {"allowCopies", "--allow-copies", SettingKind::flag, 0, 0, "",
     "Let a word read twice in the grid; the fill then avoids no words: not with --avoid, and without the "
     "default list",
     kFlagWhat, flagInto<&MakeSettings::allowCopies>},
    {"directions", "--directions", SettingKind::names, 0, 0, "LIST",
     "Ways words may run, separated by commas: right (always), down, down-right, up-left, left, up, "
     "down-left, "
     "up-right (default all)",
     "a list of direction names, of these: " + directionNamesText(), directionsInto},
    {"level", "--level", SettingKind::wholeNumber, kLeastLevel, kMostLevel, "1|2|3",
     "Directions by level: 1 right and down, 2 also down-right and up-right, 3 all eight (default)",
     "the level is " + range(kLeastLevel, kMostLevel), wholeNumberInto<&MakeSettings::level>},
    {"classic", "--classic", SettingKind::flag, 0, 0, "",
     "The interactive program's own puzzle: its arrangement from the bottom corner, its grid and its hint",
     kFlagWhat, flagInto<&MakeSettings::classic>},
    {"shape", "--shape", SettingKind::shape, 0, 0, "NAME|FILE",
     "Shape of the grid: " + shapeNamesText() +
         "; or a file of a mask, lines of # (a cell) and . (no cell), or a black-and-white PNG (default a "
         "rectangle)",
     "a shape is one of " + shapeNamesText() + ", or a mask of lines of # (a cell) and . (no cell)",
     shapeInto},
    {"message", "--message", SettingKind::text, 0, 0, "TEXT",
     "A secret message that the letters left over spell, row by row; blanks and punctuation do not count",
     "a message of letters, blanks and punctuation", messageInto},
    {"messages", "--message-file", SettingKind::wordList, 0, 0, "FILE",
     "Secret messages, one a line: a set of one puzzle for each, in turn", "a text of messages, one a line",
     messagesInto},
    {"letters", "--letters", SettingKind::text, 0, 0, "fold|keep",
     "Latin letters with marks in the grid: fold to A to Z (É as E, ß as SS), or keep as written (Ñ, É, "
     "ß); Greek and Cyrillic letters are always kept (default fold)",
     "the letters are fold or keep", lettersInto},
    {"fillLetters", "--fill-letters", SettingKind::text, 0, 0, "LANG",
     "The fill's letters as often as a language's text holds them: " + fillLanguageCodes() +
         "; or list, the list's own letters as often as it holds them (default list; the classic puzzle "
         "draws A to Z, each equally often, or a Greek or Cyrillic list's own letters)",
     "the fill's letters are list or a language: " + fillLanguageCodes(), fillLettersInto},
    {"tries", "--tries", SettingKind::wholeNumber, 1, kMostTries, "N",
     "Searches in all while the search ends Not Possible (default 1)",
     "the number of searches is a whole number from " + range(1, kMostTries),
     wholeNumberInto<&MakeSettings::tries>},
};

// The languages of the default avoided words a make takes: English and
// the fill's language for a Latin list, every Latin language for a list
// whose letters are kept and whose language is not named; the languages of
// the Greek or Cyrillic script for a list of it.
std::vector<std::string_view> defaultAvoidLanguagesFor(const MakeSettings& s) {
  // With no list stored, the Latin rules apply.
  const Script script = s.words ? s.words->script : Script::latin;
  std::vector<std::string_view> codes;
  for (const FillLanguage& l : fillLanguages()) {
    if (l.script != script) continue;
    const bool named = s.fillLanguage && s.fillLanguage->code == l.code;
    // For a Latin list with kept letters, naming a language narrows the choice: with none named
    // each Latin code is taken, with one named just that one and en. For a Greek or Cyrillic list
    // the name changes nothing.
    if (script != Script::latin || l.code == "en" || named ||
        (s.letters == LettersRule::keep && !s.fillLanguage))
      codes.push_back(l.code);
  }
  return codes;
}

// The default avoided words of a language as a grid holds them, read once
// for each rule and kept for the process: a server's makes share them.
const std::vector<engine::Word>& defaultAvoidedLetters(std::string_view code, LettersRule rule) {
  // The lock is held while a list is being read, so a second thread asking for the same key waits
  // instead of seeing it half filled.
  static std::mutex guard;
  static std::map<std::pair<std::string, LettersRule>, std::vector<engine::Word>> read;
  const std::lock_guard<std::mutex> lock(guard);
  // The rule is part of the key because an entry's letters can differ between fold and keep. added
  // is true only when the key is new, so even a language that yields no words is not read again.
  const auto [at, added] = read.try_emplace({std::string(code), rule});
  if (added)
    for (const std::string& typed : defaultAvoidEntries(code)) {
      // Most entries are capitals A to Z, which every rule holds as they are.
      if (std::all_of(typed.begin(), typed.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        at->second.emplace_back(typed.begin(), typed.end());
      else if (std::optional<engine::Word> w = entryLetters(typed, rule))
        at->second.push_back(std::move(*w));
    }
  // The reference outlives the lock: a std::map does not move its elements when others are
  // inserted, and a filled vector is not changed again.
  return at->second;
}

// The avoided words of requestOf, each once, in the order listed. They are
// compared where they stand, and only those kept are copied: a make's
// hundreds of words would otherwise be copied three times.
std::vector<engine::Word> avoidedWords(const MakeSettings& s, const std::vector<Entry>& entries) {
  if (s.allowCopies) return {};
  // These views point into the process-wide lists and into s.avoid, which must stay unchanged
  // until avoid is filled at the end. Default words go first, so a word in both lists keeps its
  // default place.
  std::vector<std::u32string_view> listed;
  if (s.defaultAvoid)
    for (const std::string_view code : defaultAvoidLanguagesFor(s))
      for (const engine::Word& w : defaultAvoidedLetters(code, s.letters)) listed.push_back(w);
  if (s.avoid)
    for (const engine::Word& w : s.avoid->words) listed.push_back(w);
  std::vector<std::u32string_view> typed;  // the entries' letters, which are hidden, not avoided
  for (const Entry& e : entries) typed.push_back(e.letters);
  std::sort(typed.begin(), typed.end());
  // The first of equal words, by their places in the list.
  std::vector<size_t> byWord(listed.size());
  for (size_t i = 0; i < byWord.size(); ++i) byWord[i] = i;
  // Sorts places, not words, so listed keeps its order. Equal words end up side by side, and the
  // stable sort puts the earliest place first among them.
  std::stable_sort(byWord.begin(), byWord.end(), [&](size_t a, size_t b) { return listed[a] < listed[b]; });
  std::vector<bool> kept(listed.size(), false);
  // For listed B, A, B the sorted places are 1, 0, 2: places 1 and 0 are kept, and place 2 equals
  // the word before it and is dropped. The result is then B, A, less any word that is an entry's
  // letters.
  for (size_t k = 0; k < byWord.size(); ++k)
    kept[byWord[k]] = (k == 0 || listed[byWord[k]] != listed[byWord[k - 1]]) &&
                      !std::binary_search(typed.begin(), typed.end(), listed[byWord[k]]);
  // A message is what the user typed, so no word it spells is refused.
  std::vector<HiddenMessage> messages = s.messages.value_or(std::vector<HiddenMessage>{});
  if (s.message) messages.push_back(*s.message);
  // True where the word runs unbroken within a single message, read either way: the letters THECAT
  // spell both CAT and TAC. Letters running from one message into the next do not count.
  const auto spelt = [&](std::u32string_view word) {
    const engine::Word backwards(word.rbegin(), word.rend());
    return std::any_of(messages.begin(), messages.end(), [&](const HiddenMessage& m) {
      return m.letters.find(word) != engine::Word::npos || m.letters.find(backwards) != engine::Word::npos;
    });
  };
  std::vector<engine::Word> avoid;
  // With no messages the spelt test is skipped, which saves building a reversed copy of each kept
  // word.
  for (size_t i = 0; i < listed.size(); ++i)
    if (kept[i] && (messages.empty() || !spelt(listed[i]))) avoid.emplace_back(listed[i]);
  return avoid;
}

// Asks whether a row had a value, which the settings alone cannot tell: a count of 1 may be typed
// or the default.
bool given(const std::vector<const Setting*>& rows, std::string_view name) {
  return std::any_of(rows.begin(), rows.end(), [&](const Setting* row) { return row->name == name; });
}

}  // namespace

std::span<const Setting> settingsTable() { return kSettings; }

// The message row is of kind text, so it has to be named here; messages is already covered by its
// wordList kind.
bool readsLetters(const Setting& row) { return row.kind == SettingKind::wordList || row.name == "message"; }

// The pointer leads into the static table and holds for the whole run. Each row has one address,
// so SettingProblem can compare its rows by pointer. An unknown name gives null.
const Setting* settingNamed(std::string_view name) {
  for (const Setting& row : kSettings)
    if (row.name == name) return &row;
  return nullptr;
}

std::optional<SettingProblem> storeSetting(const Setting& setting, std::string_view value, MakeSettings& s) {
  if (std::optional<std::string> what = setting.store(setting, value, s))
    return SettingProblem{{&setting}, printableText(value), std::move(*what), std::nullopt};
  // The fault is found after storing, so the faulty list stays in s, and combinationProblem tests
  // words->problem before it uses the script. The messages row has no list member; its faults come
  // back as text from its store function.
  if (setting.list && (s.*setting.list)->problem)
    return SettingProblem{{&setting}, std::nullopt, {}, (s.*setting.list)->problem};
  return std::nullopt;
}

std::optional<SettingProblem> combinationProblem(const MakeSettings& s,
                                                 const std::vector<const Setting*>& rows) {
  const auto clash = [](std::string_view a, std::string_view b) {
    return SettingProblem{{settingNamed(a), settingNamed(b)}, std::nullopt, "give one of them", std::nullopt};
  };
  // The first problem found is the one returned, so the order of these checks decides which of
  // several clashes is reported.
  if (given(rows, "level") && given(rows, "directions")) return clash("level", "directions");
  if (given(rows, "fill") && given(rows, "size")) return clash("fill", "size");
  // A fill free to spell a word twice cannot also keep it from spelling one.
  if (given(rows, "allowCopies") && s.allowCopies && given(rows, "avoid"))
    return clash("allowCopies", "avoid");
  // The program's own puzzle knows no shape and no message; a message's
  // grid is sized by the cells it needs, not by a fill.
  for (const std::string_view shaped : {"shape", "message", "messages"}) {
    // A classic given as off clashes with nothing, hence the test of both the row and its value.
    if (given(rows, "classic") && s.classic && given(rows, shaped)) return clash("classic", shaped);
    if (shaped != "shape" && given(rows, "fill") && given(rows, shaped)) return clash("fill", shaped);
  }
  if (given(rows, "message") && given(rows, "messages")) return clash("message", "messages");
  // The classic puzzle's fill is the interactive program's: A to Z alike.
  if (given(rows, "classic") && s.classic && s.fillLanguage) return clash("classic", "fillLetters");
  // A list with a fault is passed over here, since storeSetting has already reported it. With a
  // sound Cyrillic list, a language of Latin script is refused.
  if (s.words && !s.words->problem && s.fillLanguage && s.fillLanguage->script != s.words->script)
    return SettingProblem{{settingNamed("fillLetters"), settingNamed("words")},
                          std::nullopt,
                          std::string(s.fillLanguage->name) + " is written in " +
                              std::string(scriptName(s.fillLanguage->script)) + " letters, and the list in " +
                              std::string(scriptName(s.words->script)) + "; give a language of its script",
                          std::nullopt};
  // A count that agrees is let through: with three messages a count of 3 passes and 2 is refused.
  // As s.messages is set, puzzles() gives the number of messages.
  if (given(rows, "count") && s.messages && s.count != s.puzzles())
    return SettingProblem{{settingNamed("count"), settingNamed("messages")},
                          std::nullopt,
                          "a set has one puzzle for each message, and the list has " +
                              std::to_string(s.puzzles()) + "; give one of them",
                          std::nullopt};
  // Tested last, so a clash is reported ahead of a missing list.
  if (!given(rows, "words"))
    return SettingProblem{{settingNamed("words")}, std::nullopt, "the word list is missing", std::nullopt};
  return std::nullopt;
}

engine::DirectionSet directionsOf(const MakeSettings& s) {
  // Named directions win over a level, though combinationProblem refuses the two together; with
  // neither, the default level decides.
  if (s.directions) return *s.directions;
  return levelDirections(s.level.value_or(kDefaultLevel));
}

MakeRequest requestOf(const MakeSettings& s, uint32_t clockSeed) {
  MakeRequest r;
  // Has to come first: avoidedWords leaves out words that match r.entries, and listFillAlphabet is
  // given the same entries. Were they still empty, a typed word could land among the avoided ones.
  if (s.words) takeEntries(r, *s.words);
  r.avoid = avoidedWords(s, r.entries);
  r.title = s.title;
  r.fill = s.fill;
  r.size = s.size;
  r.directions = directionsOf(s);
  r.seed = s.seed.value_or(clockSeed);
  r.tries = s.tries;
  r.keepContained = s.keepContained;
  r.allowCopies = s.allowCopies;
  r.classic = s.classic;
  r.shape = s.shape;
  // The classic fill draws A to Z each as often; a Greek or Cyrillic
  // list's, its own letters each as often, since A to Z would stand out.
  if (!s.classic)
    r.fillLetters =
        s.fillLanguage ? languageFillAlphabet(*s.fillLanguage, s.letters) : listFillAlphabet(r.entries);
  else if (s.words && s.words->script != Script::latin)
    r.fillLetters = listFillAlphabet(r.entries, true);
  if (s.message) r.messages = {*s.message};
  // A list of messages replaces the single one if both are set. count, perPage, key and sheet are
  // not copied into the request, so a caller has to read them from the settings.
  if (s.messages) r.messages = *s.messages;
  return r;
}

}  // namespace qx
