// The command line and the web page take their settings from one table:
// every setting, each refusal and each clash, given to both doors, gets the
// same outcome from each, worded in the door's own vocabulary (an option
// and its value, or the page's field name).
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "make/shape.h"
#include "web/api.h"

namespace qx {
namespace {

using Json = nlohmann::json;

// The longest entries have five letters (tiger, zebra, horse). The cases made by neither door
// count on that: ZEBRA is the word named when a grid of 4 x 4 or a star of 5 x 5 is too small. The
// Latin letters matter too, as the case of the Russian fill quotes the list's script. A change to
// this list changes those texts.
constexpr char kAnimals[] = "lion\ntiger\nbear\nwolf\nzebra\nhorse\n";

// What both doors must do with a case.
enum class Outcome { made, refused, notMade };

// Cases are written as plain brace lists, so the order of these fields is the order of the values
// in the table below. The defaults let a case that is made give just its name and settings.
struct Case {
  std::string name;
  Json settings;  // as the page sends them; the command line gets the same as options
  Outcome outcome = Outcome::made;
  // refused: the setting(s) as the page names them, and what both say of them
  std::vector<std::string> fields = {};
  // For a refusal this is the whole text after the names, up to the end of the line. For a puzzle
  // not made it is the part both doors share, which stops at "a larger " so that each door can go
  // on with its own name for the size.
  std::string what = {};
};

// The options the command line is given for the page's settings: a word
// list as a file, a flag as its option where it is turned from its
// default, names joined by commas.
std::vector<std::string> optionsOf(const Json& settings, test::CliRun& cli) {
  // The arguments are only half of the result: word lists and masks are written into the files of
  // the cli passed in, so the arguments must be run on that same object.
  std::vector<std::string> args = {"make"};
  // Json keeps an object's keys sorted, so the options come in alphabetical order and not as a
  // case wrote them. Level and directions, for one, reach the command line with directions first,
  // though the refusal expected of it names level first.
  for (const auto& [name, value] : settings.items()) {
    const Setting* row = settingNamed(name);
    // An ASSERT would not compile here, as it returns nothing from a function that must return a
    // value. So the failure is recorded and the unknown setting skipped by hand before the row is
    // used.
    EXPECT_NE(row, nullptr) << name;
    if (!row) continue;
    // Takes the spelling after the last comma, so "-x,--long" gives "--long". With no comma rfind
    // returns npos, and npos + 1 wraps to 0, which keeps the whole text.
    const std::string option(row->option.substr(row->option.rfind(',') + 1));
    switch (row->kind) {
      case SettingKind::wordList:
        // The file is named for the setting, as in words.txt. The test of word list faults expects
        // that name in front of the line number.
        cli.files.content[name + ".txt"] = value.get<std::string>();
        args.insert(args.end(), {option, name + ".txt"});
        break;
      case SettingKind::shape:
        // A built-in's name as it is; a mask as a file of it.
        if (Shape::named(value.get<std::string>())) {
          args.insert(args.end(), {option, value.get<std::string>()});
        } else {
          // A name that is no built-in shape lands here as well: "hexagon" becomes a file holding
          // that one word. The value typed is then shape.txt, and that is what the expected
          // refusal quotes.
          cli.files.content[name + ".txt"] = value.get<std::string>();
          args.insert(args.end(), {option, name + ".txt"});
        }
        break;
      case SettingKind::flag:
        // A flag's option turns it from its default: "hint": false is --no-hint.
        if (value.get<bool>() != row->onByDefault) args.push_back(option);
        break;
      case SettingKind::names: {
        std::string joined;
        // The comma goes in front of each name but the first: right and down become "right,down".
        for (const Json& n : value) joined += (joined.empty() ? "" : ",") + n.get<std::string>();
        args.insert(args.end(), {option, joined});
        break;
      }
      // dump() of a string would keep its JSON quotes, so text is taken out with get and passed
      // bare, as 15x12. Numbers have no quotes to lose: 60 becomes "60".
      default: args.insert(args.end(), {option, value.is_string() ? value.get<std::string>() : value.dump()});
    }
  }
  // These come last whatever the settings are. The dash sends the result to cli.io.out, where the
  // tests read it, and the sheet test counts on finding "--json" here to swap it for another
  // format.
  args.insert(args.end(), {"--json", "-", "-q"});
  return args;
}

// The puzzle of the page's answer without what only the page gets.
Json puzzleOfAnswer(const std::string& body) {
  Json answer = Json::parse(body);
  // Erasing a key that is absent does nothing, so an answer without notes, for example, passes
  // through unharmed. A new key that only the page gets has to be added here, or each made case
  // will differ.
  for (const char* pageOnly : {"seed", "leftOut", "notes", "svg", "keySvg"}) answer.erase(pageOnly);
  return answer;
}

// The command line's words for a refusal: the options and the value typed.
std::string commandLineWords(const Case& c, const std::vector<std::string>& args) {
  std::string names;
  for (const std::string& field : c.fields) {
    // The row is used unchecked, so the fields of a case must be names from the settings table.
    const Setting* row = settingNamed(field);
    const std::string option(row->option.substr(row->option.rfind(',') + 1));
    names += (names.empty() ? "" : " and ") + option;
  }
  // A value is quoted only when one setting is at fault and it was given: a size of 41x10 is
  // expected as "--size 41x10". A clash names its options without values, and a missing word list
  // has no value to show.
  if (c.fields.size() == 1 && c.settings.contains(c.fields[0])) {
    const Setting* row = settingNamed(c.fields[0]);
    const std::string option(row->option.substr(row->option.rfind(',') + 1));
    // The value is looked up among the arguments and not in the settings, because a mask was typed
    // as a file name. Stopping one short of the end keeps args[i + 1] within the list, and writing
    // it as i + 1 avoids the wrap of size() - 1.
    for (size_t i = 0; i + 1 < args.size(); ++i)
      if (args[i] == option) names += " " + printableText(args[i + 1]);
  }
  return "qx_grid: " + names + ": " + c.what + "\n";
}

TEST(FrontDoors, EverySettingRefusalAndClashGetsOneOutcomeFromBoth) {
  // The seed is fixed because the made cases compare whole puzzles, and both doors must start from
  // the same one.
  const Json base = {{"words", kAnimals}, {"seed", 7}};
  const auto with = [&](Json extra) {
    Json s = base;
    // update() replaces keys that are there and adds the others, so a case can give its own words
    // or seed in place of these. It works on a copy, which leaves the base the same for the next
    // case.
    s.update(extra);
    return s;
  };
  // The order is part of the expected text: the refusal of an unknown direction is compared whole,
  // with this list at its end.
  const std::string names = "right, down, down-right, up-left, left, up, down-left, up-right";
  // In these brace lists a list of name and value pairs becomes a JSON object, and a list of plain
  // strings an array, as for the directions. Refused numbers sit just outside their range, such as
  // a fill of 0 and of 1000 where 1 to 999 is allowed, or a title of 40 characters where 39 fit.
  // The title with a NUL gives its length of 8, since the string would otherwise end at the NUL
  // after "Big".
  const Case cases[] = {
      // Each setting taken.
      {"words alone", base},
      {"title", with({{"title", "Big Cats"}})},
      {"fill", with({{"fill", 60}})},
      {"count", with({{"count", 2}})},
      {"size", with({{"size", "15x12"}})},
      {"size as people write it", with({{"size", "15 x 12"}})},
      {"a square of one side", with({{"size", "15"}})},
      {"key", with({{"key", true}})},
      {"paper", with({{"paper", "letter"}})},
      {"lowercase", with({{"lowercase", true}})},
      {"name line", with({{"nameLine", true}})},
      {"no hint", with({{"hint", false}})},
      {"two to a page", with({{"perPage", 2}})},
      {"contained words kept", with({{"words", "cat\ncats\nscat\ndog\n"}, {"keepContained", true}})},
      {"contained words left out", with({{"words", "cat\ncats\nscat\ndog\n"}})},
      {"avoid", with({{"avoid", "poo\nbum\n"}})},
      {"a word of the default list typed", with({{"words", "bum\nlion\ntiger\nbear\n"}})},
      {"the default list off", with({{"defaultAvoid", false}})},
      {"the default list on, as by default", with({{"defaultAvoid", true}})},
      {"copies allowed", with({{"allowCopies", true}})},
      {"copies allowed leave out the default list", with({{"allowCopies", true}, {"defaultAvoid", true}})},
      {"directions", with({{"directions", {"right", "down"}}})},
      {"level", with({{"level", 1}})},
      {"tries", with({{"tries", 3}})},
      {"a built-in shape", with({{"shape", "heart"}})},
      {"a mask of one's own", with({{"shape", "..#..\n.###.\n#####\n#####\n"}})},
      {"a message", with({{"message", "Roar loudly, lion"}})},
      {"a message in a shape", with({{"message", "Roar loudly, lion"}, {"shape", "tree"}})},
      {"a message for each puzzle", with({{"messages", "Roar loudly, lion\nGrowl, little bear\n"}})},
      {"letters kept", with({{"words", "jalapeño\nniño\nStraße\n"}, {"letters", "keep"}})},
      {"letters folded, as by default", with({{"words", "jalapeño\nniño\n"}, {"letters", "fold"}})},
      {"a Greek title and list", with({{"words", "γάτα\nσκύλος\n"}, {"title", "Τα ζώα"}})},
      {"a fill in a language's letters", with({{"fillLetters", "es"}, {"letters", "keep"}})},
      {"the list's own fill letters, as by default", with({{"fillLetters", "list"}})},
      // Each refusal.
      {"no words", {{"seed", 7}}, Outcome::refused, {"words"}, "the word list is missing"},
      {"fill of 0",
       with({{"fill", 0}}),
       Outcome::refused,
       {"fill"},
       "the fill is a whole number from 1 to 999"},
      {"fill of 1000",
       with({{"fill", 1000}}),
       Outcome::refused,
       {"fill"},
       "the fill is a whole number from 1 to 999"},
      {"seed past 32 bits",
       with({{"seed", 4294967296}}),
       Outcome::refused,
       {"seed"},
       "the seed is a whole number from 0 to 4294967295"},
      {"count of 0", with({{"count", 0}}), Outcome::refused, {"count"}, "a set has 1 to 100 puzzles"},
      {"count of 101", with({{"count", 101}}), Outcome::refused, {"count"}, "a set has 1 to 100 puzzles"},
      {"size malformed",
       with({{"size", "15by12"}}),
       Outcome::refused,
       {"size"},
       "the size is COLSxROWS, or one side for a square, each side from 2 to 40"},
      {"size too large",
       with({{"size", "41x10"}}),
       Outcome::refused,
       {"size"},
       "the size is COLSxROWS, or one side for a square, each side from 2 to 40"},
      {"paper", with({{"paper", "a3"}}), Outcome::refused, {"paper"}, "the paper is a4 or letter"},
      {"three to a page",
       with({{"perPage", 3}}),
       Outcome::refused,
       {"perPage"},
       "a page holds 1 or 2 sheets"},
      {"level 4", with({{"level", 4}}), Outcome::refused, {"level"}, "the level is 1 to 3"},
      {"tries of 0",
       with({{"tries", 0}}),
       Outcome::refused,
       {"tries"},
       "the number of searches is a whole number from 1 to 10000"},
      {"unknown direction",
       with({{"directions", {"right", "north"}}}),
       Outcome::refused,
       {"directions"},
       "\"north\" is not a direction; the directions are " + names},
      {"direction twice",
       with({{"directions", {"right", "down", "down"}}}),
       Outcome::refused,
       {"directions"},
       "\"down\" is named twice"},
      {"no right",
       with({{"directions", {"down", "left"}}}),
       Outcome::refused,
       {"directions"},
       "the list needs right: the program's own puzzle and a puzzle file lay their first word along the "
       "bottom "
       "row from left to right"},
      {"title too long",
       with({{"title", std::string(40, 'T')}}),
       Outcome::refused,
       {"title"},
       "a title has at most 39 characters"},
      {"title of two lines",
       with({{"title", "Big\nCats"}}),
       Outcome::refused,
       {"title"},
       "a title is one line"},
      {"title with a NUL",
       with({{"title", std::string("Big\0Cats", 8)}}),
       Outcome::refused,
       {"title"},
       "a title holds only characters the sheets show: those of code page 437, the program's character set, "
       "and Latin, Greek and Cyrillic letters"},
      {"letters neither folded nor kept",
       with({{"letters", "ascii"}}),
       Outcome::refused,
       {"letters"},
       "the letters are fold or keep"},
      {"a fill language not known",
       with({{"fillLetters", "xx"}}),
       Outcome::refused,
       {"fillLetters"},
       "the fill's letters are list or a language: en, es, fr, de, it, pt, nl, el, ru, uk, pl, sv"},
      {"no such shape",
       with({{"shape", "hexagon"}}),
       Outcome::refused,
       {"shape"},
       "a shape is one of heart, star, circle, diamond, triangle, tree, apple, house, cat, fish, or a mask "
       "of "
       "lines of # (a cell) and . (no cell)"},
      {"a mask that is none",
       with({{"shape", "##\n#x\n"}}),
       Outcome::refused,
       {"shape"},
       "line 2, column 2: \"x\" is neither # (a cell) nor . (no cell)"},
      {"a message the grid cannot spell",
       with({{"message", "Top 10"}}),
       Outcome::refused,
       {"message"},
       "\"1\" has no place in the grid: a message holds letters, which the grid spells, and blanks and "
       "punctuation, which it leaves out"},
      {"a list of messages with a fault",
       with({{"messages", "Roar!\n\nTop 10\n"}}),
       Outcome::refused,
       {"messages"},
       "line 3: \"1\" has no place in the grid: a message holds letters, which the grid spells, and blanks "
       "and punctuation, which it leaves out"},
      // The clashes.
      {"level and directions",
       with({{"level", 2}, {"directions", {"right"}}}),
       Outcome::refused,
       {"level", "directions"},
       "give one of them"},
      {"fill and size",
       with({{"fill", 60}, {"size", "15x12"}}),
       Outcome::refused,
       {"fill", "size"},
       "give one of them"},
      {"copies and avoid",
       with({{"allowCopies", true}, {"avoid", "poo\n"}}),
       Outcome::refused,
       {"allowCopies", "avoid"},
       "give one of them"},
      {"the program's own puzzle and a shape",
       with({{"classic", true}, {"shape", "star"}}),
       Outcome::refused,
       {"classic", "shape"},
       "give one of them"},
      {"a message and a list of them",
       with({{"message", "Roar"}, {"messages", "Roar\n"}}),
       Outcome::refused,
       {"message", "messages"},
       "give one of them"},
      {"a fill and a message",
       with({{"fill", 60}, {"message", "Roar"}}),
       Outcome::refused,
       {"fill", "message"},
       "give one of them"},
      {"the program's own puzzle and a fill language",
       with({{"classic", true}, {"fillLetters", "de"}}),
       Outcome::refused,
       {"classic", "fillLetters"},
       "give one of them"},
      {"a fill language of another script than the list",
       with({{"fillLetters", "ru"}}),
       Outcome::refused,
       {"fillLetters", "words"},
       "Русский is written in Cyrillic letters, and the list in Latin; give a language of its script"},
      {"a count other than the messages'",
       with({{"count", 3}, {"messages", "Roar\nGrowl\n"}}),
       Outcome::refused,
       {"count", "messages"},
       "a set has one puzzle for each message, and the list has 2; give one of them"},
      // Made by neither.
      {"a word wider than the grid",
       with({{"size", "4x4"}}),
       Outcome::notMade,
       {},
       "ZEBRA has 5 letters, more than the wider side of the grid of 4 x 4; a larger "},
      {"a word longer than every run of the shape",
       with({{"size", "5"}, {"shape", "star"}}),
       Outcome::notMade,
       {},
       "ZEBRA has 5 letters, more than any run of the shape's cells in the ways words may run: at most 3 in "
       "the shaped grid of 5 x 5 (columns x rows, 9 cells); a larger "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a run of its own, so files, output and errors of one case cannot reach the
    // next.
    test::CliRun cli;
    // Kept in a variable because the words expected of a refusal quote the value from these same
    // arguments.
    const std::vector<std::string> args = optionsOf(c.settings, cli);
    const int status = cli.run(args);
    // The page is sent the settings just as the case wrote them, defaults included, with no
    // translation in between.
    const web::Answer page =
        web::answerRequest({"POST", "/api/puzzle", c.settings.dump(), 1, web::kMakeBudgetMs});
    switch (c.outcome) {
      case Outcome::made: {
        // These two end the whole test on a failure, where the other outcomes go on to the next
        // case. The output parsed next is only sure to be a puzzle once both doors have made one.
        ASSERT_EQ(status, exit_status::made) << cli.io.err;
        ASSERT_EQ(page.status, 200) << page.body;
        Json made = Json::parse(cli.io.out);
        // One puzzle is printed as an object and a set as an array. Json's assignment takes its
        // argument by value, so the element is copied out before the array that holds it is let
        // go.
        if (made.is_array()) made = made[0];  // the page shows a set's first puzzle
        // Objects are compared by content, so the order in which the doors write their keys does
        // not matter.
        EXPECT_EQ(made, puzzleOfAnswer(page.body));
        break;
      }
      case Outcome::refused:
        EXPECT_EQ(status, exit_status::badUse);
        // The whole error output is compared, so an added line or a missing line end fails the
        // case.
        EXPECT_EQ(cli.io.err, commandLineWords(c, args));
        EXPECT_EQ(page.status, 400);
        // The page's words use the field names in the case's order and quote no value: "level and
        // directions: give one of them". An answer without "error" gives null here, which fails
        // the comparison and does not throw.
        EXPECT_EQ(Json::parse(page.body)["error"], [&] {
          std::string fields;
          for (const std::string& f : c.fields) fields += (fields.empty() ? "" : " and ") + f;
          return fields + ": " + c.what;
        }());
        break;
      case Outcome::notMade:
        EXPECT_EQ(status, exit_status::notMade);
        // The two texts differ after the shared part only in the dashes: "a larger --size, or
        // fewer" here and "a larger size, or fewer" from the page.
        EXPECT_EQ(cli.io.err, "qx_grid: " + c.what + "--size, or fewer or shorter words would help\n");
        EXPECT_EQ(page.status, 422);
        EXPECT_EQ(Json::parse(page.body)["error"], c.what + "size, or fewer or shorter words would help");
        break;
    }
  }
}

// Three words that fill a grid of 3 x 3 across, the first along the bottom:
// either way the other two lie, a column spells TIT or PEE, so every
// puzzle spells a word of the default list. Both doors say how to leave it
// out, and with it left out both make the puzzle.
TEST(FrontDoors, APuzzleThatAlwaysSpellsTheDefaultListNamesTheWayOut) {
  // With only right allowed, each word takes a whole row. With tek at the bottom, the rows tej,
  // ipq, tek read T, I, T down the first column, and the rows ipq, tej, tek read P, E, E down the
  // second. The words must keep these letters for the test to hold. The seed of 1 is where the
  // "seeds 1 to 20" of the expected text begins.
  const Json settings = {
      {"words", "tek\nipq\ntej\n"}, {"size", "3x3"}, {"directions", {"right"}}, {"seed", 1}};
  // Ends in an open bracket: each door adds its own way out and closes it.
  const std::string statement =
      "Not Possible: the fill spelt an avoided word in every puzzle made with seeds 1 to 20; fewer or longer "
      "avoided words would help (";
  test::CliRun cli;
  // The arguments are built before run() is entered, so the word list file is already in cli when
  // the command looks for it.
  EXPECT_EQ(cli.run(optionsOf(settings, cli)), exit_status::notMade);
  EXPECT_EQ(cli.io.err, "qx_grid: " + statement + "--no-default-avoid leaves out the default list)\n");
  const web::Answer page =
      web::answerRequest({"POST", "/api/puzzle", settings.dump(), 1, web::kMakeBudgetMs});
  EXPECT_EQ(page.status, 422);
  EXPECT_EQ(Json::parse(page.body)["error"],
            statement + "turning off the default list leaves out its words)");

  // Only this setting changes, so the avoided words are all that stands between the failure above
  // and the puzzle made here. The command line gets it as --no-default-avoid.
  Json withoutList = settings;
  withoutList["defaultAvoid"] = false;
  test::CliRun again;
  EXPECT_EQ(again.run(optionsOf(withoutList, again)), exit_status::made) << again.io.err;
  EXPECT_EQ(web::answerRequest({"POST", "/api/puzzle", withoutList.dump(), 1, web::kMakeBudgetMs}).status,
            200);
}

// Each flag of the sheet, on and off, draws the same sheet at both doors,
// and the two sheets differ: the page's true is the option's on.
TEST(FrontDoors, EverySheetFlagDrawsTheSameSheetAtBoth) {
  // The flags come from the table itself, so a new flag of the sheet is tested here without a
  // change to this test.
  for (const Setting& row : settingsTable()) {
    if (!row.ofSheet || row.kind != SettingKind::flag || row.name == "key")
      continue;  // the key is a page more
    SCOPED_TRACE(row.name);
    std::string sheets[2];
    // One of the two rounds is the flag's default and gives the command line no option. For the
    // hint that is the round with true; the round with false adds --no-hint.
    for (const bool on : {false, true}) {
      const Json settings = {{"words", kAnimals}, {"seed", 7}, {std::string(row.name), on}};
      test::CliRun cli;
      // Not const, as the next line turns "--json" into "--svg" in place and leaves the dash after
      // it, so the drawing goes to cli.io.out. optionsOf puts "--json" in each list it returns, so
      // the search finds it.
      std::vector<std::string> args = optionsOf(settings, cli);
      *std::find(args.begin(), args.end(), "--json") = "--svg";
      ASSERT_EQ(cli.run(args), exit_status::made) << cli.io.err;
      const web::Answer page =
          web::answerRequest({"POST", "/api/puzzle", settings.dump(), 1, web::kMakeBudgetMs});
      ASSERT_EQ(page.status, 200) << page.body;
      EXPECT_EQ(cli.io.out, Json::parse(page.body)["svg"].get<std::string>()) << "on: " << on;
      // The bool is the index: off is kept in 0 and on in 1.
      sheets[on] = cli.io.out;
    }
    // Without this a flag that both doors ignored would pass, since their sheets would still be
    // equal.
    EXPECT_NE(sheets[false], sheets[true]);
  }
}

// A fault in a word list is named with its line and entry by both doors,
// each naming the list its own way: the file, or the page's field.
TEST(FrontDoors, AWordListFaultNamesItsLineAndEntryAtBoth) {
  struct Fault {
    const char* field;
    const char* list;
    const char* entry;
    std::string what;
  };
  const std::string notLetters =
      "holds no letter, or a character other than letters, blanks, hyphens, apostrophes and full stops";
  const Fault faults[] = {
      {"words", "lion\n# a note\nti5ger\n", "ti5ger", notLetters},
      {"avoid", "lion\n# a note\nti5ger\n", "ti5ger", notLetters},
      {"words", "lion\n# a note\nλύκος\n", "λύκος",
       "is in Greek letters, and the list's \"lion\" in Latin; a list holds letters of one script"},
      {"words", "lion\n\nwolf, λύκοs\n", "λύκοs",
       "mixes Greek and Latin letters; an entry holds letters of one script"},
      // A mark typed after no letter it joins.
      {"words", "lion\n\n\u0301tiger\n", "\u0301tiger", notLetters},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.list);
    Json settings = {{"words", kAnimals}, {"seed", 7}};
    // For "words" this replaces the animals; for "avoid" it adds a second list, and the animals
    // stay as the valid words the puzzle needs.
    settings[f.field] = f.list;
    test::CliRun cli;
    EXPECT_EQ(cli.run(optionsOf(settings, cli)), exit_status::badUse);
    // The part both doors share. The command line puts words.txt in front of it and the page puts
    // words, so the first case reads words.txt:3: "ti5ger" and so on at one and words:3: "ti5ger"
    // at the other.
    const std::string fault = ":3: \"" + std::string(f.entry) + "\" " + f.what;
    EXPECT_EQ(cli.io.err, "qx_grid: " + std::string(f.field) + ".txt" + fault + "\n");
    const web::Answer page =
        web::answerRequest({"POST", "/api/puzzle", settings.dump(), 1, web::kMakeBudgetMs});
    EXPECT_EQ(page.status, 400);
    // The whole answer is compared, so besides the text it must hold the line as a number and the
    // entry as it was typed, and no other key.
    EXPECT_EQ(Json::parse(page.body),
              (Json{{"error", std::string(f.field) + fault}, {"line", 3}, {"entry", f.entry}}));
  }
}

}  // namespace
}  // namespace qx
