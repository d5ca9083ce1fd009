// The settings of a make, one table for both front doors: each setting is
// one row with its names (the page's field, the command line's option), its
// kind, its limits, its default and what it must be. The command line's
// options and the page's JSON reader are both built from the rows, so they
// take the same values and refuse the same ones, each in its own words.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/directions.h"
#include "engine/grid_sizing.h"
#include "make/fill_languages.h"
#include "make/hidden_message.h"
#include "make/make_puzzle.h"
#include "make/shape.h"
#include "make/sheet_options.h"
#include "make/word_list_file.h"

namespace qx {

// The settings once checked; none where not given.
struct MakeSettings {
  std::optional<WordListFile> words, avoid;  // read from the list's text
  std::string title;                         // UTF-8
  std::optional<int> fill, level;
  std::optional<engine::GridSize> size;
  std::optional<engine::DirectionSet> directions;  // named one by one; right among them
  std::optional<uint32_t> seed;                    // none: from the clock
  int count = 1, tries = 1, perPage = 1;
  SheetOptions sheet;
  bool key = false, keepContained = false, allowCopies = false, classic = false;
  bool defaultAvoid = true;  // the fill never spells the words of defaultAvoidWords()
  std::optional<Shape> shape;
  LettersRule letters = LettersRule::fold;
  std::optional<FillLanguage> fillLanguage;            // none: the list's own letters
  std::optional<HiddenMessage> message;                // for every puzzle
  std::optional<std::vector<HiddenMessage>> messages;  // one for each puzzle, as many as they

  // The puzzles to make: one for each message of a list, else the count.
  int puzzles() const { return messages ? static_cast<int>(messages->size()) : count; }
};

enum class SettingKind {
  wordList,  // a list, of words or messages: its text (the command line names a file, or - for standard
             // input)
  shape,     // a built-in shape's name, or a mask's text (the command line names a file of one, text or PNG)
  text,      // a text
  wholeNumber,  // decimal digits within the row's limits
  flag,         // on or off; the command line's option turns it from its default to the other
  names,        // names separated by commas (the page: a list of names)
};

struct Setting {
  std::string_view name;    // the page's field
  std::string_view option;  // the command line's, its short form first where it has one: "-f,--fill"
  SettingKind kind;
  uint64_t least = 0, most = 0;  // of a whole number
  std::string_view valueName;    // how the command line's help names the value: "PERCENT"
  std::string help;              // the command line's help, with the default
  std::string what;              // what a value must be, said when one is not
  // Keeps a value of the row's kind, as text (a flag as "1" on, "0" off),
  // in the settings; gives what is wrong with it, if anything.
  std::optional<std::string> (*store)(const Setting& row, std::string_view value, MakeSettings& s);
  bool ofSheet = false;      // how the sheets are set, not what is made: export takes it too
  bool onByDefault = false;  // a flag that is on unless its option turns it off
  // A word list's field, whose fault, with its line and entry, the caller words.
  std::optional<WordListFile> MakeSettings::*list = nullptr;
};

// Every setting, in the order the command line's help lists them.
std::span<const Setting> settingsTable();

// The row of a page's field name.
const Setting* settingNamed(std::string_view name);

// Whether a row's value is read with the letters rule (a list, a message),
// so that each door stores it after every other row.
bool readsLetters(const Setting& row);

// A value refused, or two settings that cannot go together. `list` holds a
// word list's fault with its line and entry.
struct SettingProblem {
  std::vector<const Setting*> settings;  // one, or the two that clash
  std::optional<std::string> value;      // as given, printable; none for a clash or a setting missing
  std::string what;
  std::optional<WordListProblem> list;
  bool operator==(const SettingProblem&) const = default;
};

// Checks and stores one value of a row.
std::optional<SettingProblem> storeSetting(const Setting& setting, std::string_view value, MakeSettings& s);

// Settings that cannot go together, and a list missing; checked once all
// are stored. `given` says which rows had a value.
std::optional<SettingProblem> combinationProblem(const MakeSettings& s,
                                                 const std::vector<const Setting*>& given);

// The directions the settings ask for: a level's, the named ones, or all.
engine::DirectionSet directionsOf(const MakeSettings& s);

// The request the settings make, the seed from `clockSeed` where none is given.
// Its avoided words are the default list (unless turned off) and the
// settings' own, less every word an entry has the letters of: a typed word
// is never refused. A fill that may spell copies keeps to none.
MakeRequest requestOf(const MakeSettings& s, uint32_t clockSeed);

}  // namespace qx
