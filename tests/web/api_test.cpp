// The web front door's handlers: one table of requests and the answers they
// get, then what a made puzzle's answers hold.
#include "web/api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "export/renderers.h"
#include "files/puzzle_file_format.h"
#include "files/puzzle_record.h"
#include "make/shape.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "support/puzzles.h"

namespace qx::web {
namespace {

// Whether an element of `page` carries an inline handler: " on", letters, "=".
bool holdsInlineHandler(const std::string& page) {
  // The search restarts one character on, so ordinary text such as " on the" is passed over and a
  // handler further along the page is still found.
  for (size_t at = page.find(" on"); at != std::string::npos; at = page.find(" on", at + 1)) {
    size_t end = at + 3;
    while (end < page.size() && page[end] >= 'a' && page[end] <= 'z') ++end;
    // At least one letter must follow " on". For " onclick=" the scan stops at the "=", six
    // characters past the prefix; for " on = " it stops at once and the match is dropped.
    if (end > at + 3 && end < page.size() && page[end] == '=') return true;
  }
  return false;
}

using Json = nlohmann::json;

// Ten words of three to five letters, none inside another, so none is left out. Tests rely on
// this: the count of 11 words below, and TIGER as the first word too long for a 4 x 4 grid.
constexpr char kAnimals[] = "lion\ntiger\nbear\nwolf\nfox\ndeer\nowl\nhawk\neagle\nmoose\n";

// The 77 stands in for the clock's seed, which a make uses when its body names no seed; a test
// below expects to find it in the answer. A seed in the body takes its place.
Answer post(const std::string& path, const Json& body, int64_t budgetMs = kMakeBudgetMs) {
  return answerRequest(Request{"POST", path, body.dump(), 77, budgetMs});
}

std::string repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// `count` entries of `letters` letters each, none inside another.
std::string wordsOf(int count, int letters = 4) {
  // The first and fourth letters together number the entry, so entries differ up to 26 x 26 = 676
  // of them, and being of one length none can hold another. Entry 151 has i = 150: 150 % 26 = 20
  // gives U and 150 / 26 = 5 gives F, hence the "UXQF" the table expects. `letters` must be at
  // least 4, or the count of Z's wraps round to a huge number.
  std::string words;
  for (int i = 0; i < count; ++i)
    words += std::string(1, static_cast<char>('A' + i % 26)) + "XQ" +
             std::string(1, static_cast<char>('A' + i / 26)) +
             std::string(static_cast<size_t>(letters - 4), 'Z') + "\n";
  return words;
}

struct Case {
  Case(const char* name, std::string method, std::string path, std::string body, int status,
       std::string error, int line = 0, std::string entry = {})
      : name(name),
        method(method),
        path(path),
        body(body),
        status(status),
        error(error),
        line(line),
        entry(entry) {}
  // Shown by the trace when a check fails, so each row needs a name that tells it from its
  // neighbours.
  const char* name;
  std::string method, path, body;
  int status;
  std::string error;  // a part of the message; empty: the answer is no refusal
  int line;           // of a fault in the word list, with its entry
  std::string entry;
};

// The requests go straight to answerRequest, with no socket between. A request that is malformed
// or breaks a setting's rule gets 400; one that is well formed but whose words cannot go into the
// grid gets 422; a wrong method gets 405 and an unknown path 404.
TEST(WebApi, EveryRequestGetsItsAnswer) {
  // Starts from a body that is accepted as it stands and lays `extra` over it, so that a refusal
  // can come only from what the row changes. A key given in `extra` replaces the one here, which
  // is how rows bring their own word list.
  const auto settings = [](Json extra) {
    Json s = {{"words", kAnimals}, {"seed", 1}};
    s.update(extra);
    return s.dump();
  };
  const Case cases[] = {
      {"page", "GET", "/", "", 200, ""},
      {"script", "GET", "/app.js", "", 200, ""},
      {"style", "GET", "/app.css", "", 200, ""},
      {"page by POST", "POST", "/", "", 405, "GET"},
      {"shapes", "GET", "/api/shapes", "", 200, ""},
      {"shapes by POST", "POST", "/api/shapes", "", 405, "/api/shapes is read with GET"},
      {"API by GET", "GET", "/api/puzzle", "", 405, "POST"},
      {"no such page", "GET", "/etc/passwd", "", 404, "no such page"},
      {"no file of the server", "GET", "/../CMakeLists.txt", "", 404, "no such page"},
      {"not JSON", "POST", "/api/puzzle", "{words:", 400, "not a JSON object"},
      {"not an object", "POST", "/api/pdf", "[\"lion\"]", 400, "not a JSON object"},
      {"no words", "POST", "/api/puzzle", R"({"title":"Cats"})", 400, "words: the word list is missing"},
      {"empty list", "POST", "/api/puzzle", R"({"words":"# only a note\n"})", 400, "no words to place"},
      {"words not a text", "POST", "/api/puzzle", R"({"words":["lion"]})", 400, "words: a text"},
      {"entry with a digit", "POST", "/api/puzzle", settings({{"words", "lion\n\n# big cats\nti5ger\n"}}),
       400, "holds no letter, or a character other than letters, blanks, hyphens, apostrophes and full stops",
       4, "ti5ger"},
      {"entry too long", "POST", "/api/puz", settings({{"words", "lion, " + std::string(41, 'q')}}), 400,
       "has 41 letters; a word has at most 40", 1, std::string(41, 'q')},
      {"too many entries", "POST", "/api/puzzle", settings({{"words", wordsOf(151)}}), 400,
       "one entry too many", 151, "UXQF"},
      {"thousands of one entry", "POST", "/api/puzzle", settings({{"words", repeated("ab\n", 10000)}}), 400,
       "one entry too many", 151, "ab"},
      {"unknown setting", "POST", "/api/puzzle", settings({{"colour", "red"}}), 400,
       "colour: no such setting"},
      {"fill of 0", "POST", "/api/puzzle", settings({{"fill", 0}}), 400,
       "fill: the fill is a whole number from 1 to 999"},
      {"fill of 1000", "POST", "/api/puzzle", settings({{"fill", 1000}}), 400,
       "fill: the fill is a whole number from 1 to 999"},
      {"fill as a text", "POST", "/api/puzzle", settings({{"fill", "80"}}), 400,
       "fill: the fill is a whole number"},
      {"fill not whole", "POST", "/api/puzzle", settings({{"fill", 80.5}}), 400,
       "fill: the fill is a whole number"},
      {"negative seed", "POST", "/api/puzzle", settings({{"seed", -1}}), 400,
       "seed: the seed is a whole number from 0 to"},
      {"seed past 32 bits", "POST", "/api/puzzle", settings({{"seed", 4294967296}}), 400,
       "seed: the seed is a whole number"},
      {"title too long", "POST", "/api/puzzle", settings({{"title", std::string(40, 'T')}}), 400,
       "title: a title has at most 39 characters"},
      {"title of two lines", "POST", "/api/puzzle", settings({{"title", "Big\nCats"}}), 400,
       "a title is one line"},
      {"title outside the code page", "POST", "/api/puzzle", settings({{"title", "猫"}}), 400,
       "code page 437"},
      {"paper", "POST", "/api/pdf", settings({{"paper", "a3"}}), 400, "paper: the paper is a4 or letter"},
      {"key not true or false", "POST", "/api/pdf", settings({{"key", "yes"}}), 400, "key: true or false"},
      {"size malformed", "POST", "/api/puzzle", settings({{"size", "15 by 12"}}), 400,
       "size: the size is COLSxROWS"},
      {"size too large", "POST", "/api/puzzle", settings({{"size", "41x10"}}), 400, "each side from 2 to 40"},
      {"size", "POST", "/api/puzzle", settings({{"size", "15x12"}}), 200, ""},
      {"fill and size", "POST", "/api/puzzle", settings({{"size", "15x12"}, {"fill", 80}}), 400,
       "fill and size: give one of them"},
      {"level 4", "POST", "/api/puzzle", settings({{"level", 4}}), 400, "level: the level is 1 to 3"},
      {"level 1", "POST", "/api/puzzle", settings({{"level", 1}}), 200, ""},
      {"a shape", "POST", "/api/puzzle", settings({{"shape", "star"}}), 200, ""},
      {"a mask", "POST", "/api/pdf", settings({{"shape", "#####\n#...#\n#####\n"}}), 200, ""},
      {"a puzzle file of a shape", "POST", "/api/puz", settings({{"shape", "heart"}}), 400,
       "the interactive program holds no shape: its puzzle file keeps every cell of a rectangle of letters"},
      {"a puzzle file of a message", "POST", "/api/puz", settings({{"message", "Well done"}}), 400,
       "the interactive program holds no hidden message"},
      {"level 3", "POST", "/api/puzzle", settings({{"level", 3}}), 200, ""},
      {"unknown direction", "POST", "/api/puzzle", settings({{"directions", {"right", "north"}}}), 400,
       "\"north\" is not a direction; the directions are right, down, down-right, up-left, left, up, "
       "down-left, up-right"},
      {"direction twice", "POST", "/api/puzzle", settings({{"directions", {"right", "right"}}}), 400,
       "\"right\" is named twice"},
      {"no direction", "POST", "/api/puzzle", settings({{"directions", Json::array()}}), 400,
       "directions: the list needs right"},
      {"no right", "POST", "/api/puzzle", settings({{"directions", {"down", "left"}}}), 400,
       "directions: the list needs right"},
      {"some directions", "POST", "/api/puzzle", settings({{"directions", {"right", "down"}}}), 200, ""},
      {"all directions", "POST", "/api/puzzle",
       settings({{"directions",
                  {"up-right", "down-left", "up", "left", "up-left", "down-right", "down", "right"}}}),
       200, ""},
      {"level and directions", "POST", "/api/puzzle", settings({{"level", 3}, {"directions", {"right"}}}),
       400, "level and directions: give one of them"},
      {"lowercase", "POST", "/api/puzzle", settings({{"lowercase", true}}), 200, ""},
      {"name line", "POST", "/api/pdf", settings({{"nameLine", true}}), 200, ""},
      {"class set", "POST", "/api/pdf", settings({{"count", 30}}), 200, ""},
      {"a puzzle file larger than the program holds", "POST", "/api/puz", settings({{"size", "20x19"}}), 400,
       "the interactive program"},
      {"count of 101", "POST", "/api/pdf", settings({{"count", 101}}), 400,
       "count: a set has 1 to 100 puzzles"},
      {"null is as if not given", "POST", "/api/puzzle", settings({{"title", nullptr}, {"size", nullptr}}),
       200, ""},
      {"too many letters", "POST", "/api/puzzle",
       settings({{"words", test::kCrowdedWords}, {"size", "11x9"}, {"classic", true}}), 422,
       "the words hold 127 letters, more than the 99 cells of the grid of 11 x 9"},
      {"a word wider than the grid", "POST", "/api/puzzle", settings({{"size", "4x4"}}), 422,
       "TIGER has 5 letters, more than the wider side of the grid of 4 x 4"},
  };
  // The rows share no state and may stand in any order, except that a failed ASSERT ends the test
  // and leaves the rows after it unrun.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Answer a = answerRequest(Request{c.method, c.path, c.body, 1, kMakeBudgetMs});
    EXPECT_EQ(a.status, c.status);
    // An accepted row is checked by its status alone: its body may be a page, a script or a PDF,
    // which the JSON parse below would throw on.
    if (c.error.empty()) continue;
    // This has to end the test on failure, since parsing a body that is not JSON throws.
    ASSERT_EQ(a.contentType, "application/json");
    const Json body = Json::parse(a.body);
    EXPECT_EQ(body.size(), 3u) << a.body;  // {"error", "line", "entry"} and nothing else
    // Looks for a part of the message, so a row may quote just the words that tell its refusal
    // from another one with the same status.
    EXPECT_NE(body["error"].get<std::string>().find(c.error), std::string::npos) << a.body;
    EXPECT_EQ(body["line"], c.line);
    EXPECT_EQ(body["entry"], c.entry);
  }
}

// A make's budget runs from the reading of its body: a request too large
// to be made within it is refused at once, a wait for a worker that spends
// it is answered 503, and the search gets what the drawing leaves.
TEST(WebApi, AMakeIsAnsweredWithinItsBudget) {
  // One request with the budget it is given and whether readRequest takes it. Nothing in this
  // table is made, so even a set of 100 puzzles costs the test no more than the reading of its
  // body.
  struct Size {
    const char* name;
    std::string path;
    Json settings;
    int64_t budgetMs;
    std::string refusal;  // a part of the 422's message; empty: the job is taken
  };
  const Json wide = {{"size", "40x40"}, {"seed", 1}};
  const auto with = [&](Json extra) {
    extra.update(wide);
    return extra;
  };
  // The rows work in pairs. The set of 30 is taken in the full budget and refused in 100 ms, so
  // the budget decides; 100 puzzles of 150 words are refused as a PDF and taken at /api/puzzle, so
  // the kind of answer decides. The refusal quotes the budget it was measured against, which ties
  // the "2 s" to kMakeBudgetMs: a change of that constant needs a change here.
  const Size sizes[] = {
      {"a class set of 30", "/api/pdf", with({{"words", wordsOf(30, 8)}, {"count", 30}, {"key", true}}),
       kMakeBudgetMs, ""},
      {"one puzzle of the most words", "/api/pdf", with({{"words", wordsOf(150, 40)}, {"key", true}}),
       kMakeBudgetMs, ""},
      {"the most puzzles of the most words", "/api/pdf",
       with({{"words", wordsOf(150, 8)}, {"count", 100}, {"key", true}}), kMakeBudgetMs,
       "a class set of 100 puzzles of 150 words with their keys is more than the server makes in 2 s; ask "
       "for fewer puzzles"},
      {"the same as one puzzle's answer", "/api/puzzle",
       with({{"words", wordsOf(150, 8)}, {"count", 100}, {"key", true}}), kMakeBudgetMs, ""},
      {"the same for a puzzle file", "/api/puz",
       with({{"words", wordsOf(90, 8)}, {"count", 100}, {"size", "19x19"}}), kMakeBudgetMs, ""},
      {"a class set of 30 in a small budget", "/api/pdf",
       with({{"words", wordsOf(30, 8)}, {"count", 30}, {"key", true}}), 100,
       "a class set of 30 puzzles of 30 words with their keys is more than the server makes in 100 ms"},
  };
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.name);
    // Read before the request, so that the deadline set during the reading can be held between two
    // clock readings. With a budget of 2000 ms, a reading that starts at 5000 and ends at 5003
    // must set a deadline from 7000 to 7003.
    const int64_t before = steadyMilliseconds();
    const auto read = readRequest(Request{"POST", s.path, s.settings.dump(), 1, s.budgetMs});
    if (s.refusal.empty()) {
      // readRequest gives either a job to make or the finished refusal. The ASSERT guards the
      // std::get below, which throws on the wrong one.
      ASSERT_TRUE(std::holds_alternative<PuzzleJob>(read));
      const PuzzleJob& job = std::get<PuzzleJob>(read);
      EXPECT_GE(job.deadlineMs, before + s.budgetMs);
      EXPECT_LE(job.deadlineMs, steadyMilliseconds() + s.budgetMs);
      // A job that is taken must leave the search some time once the drawing has had its share.
      EXPECT_LT(job.drawMs, s.budgetMs);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<Answer>(read));
    const Answer& a = std::get<Answer>(read);
    EXPECT_EQ(a.status, 422);
    EXPECT_NE(Json::parse(a.body)["error"].get<std::string>().find(s.refusal), std::string::npos) << a.body;
  }

  // The wait for a worker spent the budget: 503 without a search.
  auto read = readRequest(Request{"POST", "/api/puzzle", Json{{"words", kAnimals}}.dump(), 1, kMakeBudgetMs});
  // Throws, and so fails the test, if the request was refused.
  PuzzleJob job = std::get<PuzzleJob>(read);
  // Leaves just the time set aside for the drawing. If drawMs were 30, then 30 ms remain, the
  // drawing claims them all and the search is left with none, as after a long wait in the queue.
  job.deadlineMs = steadyMilliseconds() + job.drawMs;
  const Answer busy = makePuzzle(job);
  EXPECT_EQ(busy.status, 503);
  // Compares the whole list of headers, so the answer must tell the client when to try again and
  // add nothing else.
  EXPECT_EQ(busy.headers, (Headers{{"Retry-After", std::to_string(kRetryAfterSeconds)}}));

  // The search stops when it has spent what the drawing leaves of the budget.
  read =
      readRequest(Request{"POST", "/api/puzzle",
                          Json{{"words", test::kCrowdedWords}, {"fill", 120}, {"seed", 5}}.dump(), 1, 1000});
  job = std::get<PuzzleJob>(read);
  // Gives the search 20 ms beyond the drawing. The crowded list at a fill of 120 is chosen because
  // it is not settled in that time; an easier list would be answered 200 and the checks below
  // would fail.
  job.deadlineMs = steadyMilliseconds() + job.drawMs + 20;
  const int64_t start = steadyMilliseconds();
  const Answer stopped = makePuzzle(job);
  // The bound lies far above the 20 ms, to allow for a slow machine, yet below the request's 1000
  // ms, so a search that went by the whole budget and not by the deadline would be caught.
  EXPECT_LT(steadyMilliseconds() - start, 500);
  EXPECT_EQ(stopped.status, 422);
  // The message names the budget of the request, 1000 ms, and not the 20 ms that were left to the
  // search.
  EXPECT_NE(Json::parse(stopped.body)["error"].get<std::string>().find("time budget of 1000 ms"),
            std::string::npos)
      << stopped.body;
}

// The pages and the policy are checked together because they depend on each other: under a policy
// of 'self' alone a browser refuses inline scripts, handlers and styles, so a page that held one
// would load and quietly lack it.
TEST(WebApi, ThePageRunsOnlyItsOwnScriptAndStyle) {
  // Each page and the one script module it starts from.
  const struct {
    const char* path;
    const char* script;
  } pages[] = {{"/", " type=\"module\" src=\"/app.js\""},
               {"/solve.html", " type=\"module\" src=\"/solve.js\""}};
  for (const auto& [path, script] : pages) {
    // A page is served without a make, so a seed and a budget of 0 are enough.
    const std::string page = answerRequest(Request{"GET", path, "", 0, 0}).body;
    std::vector<std::string> scripts;  // what each script tag holds after its name
    // Skips the seven characters of "<script" and takes the text up to the ">". A closing tag has
    // a slash after its "<" and is not matched, so each script counts once.
    for (size_t at = page.find("<script"); at != std::string::npos; at = page.find("<script", at + 1))
      scripts.push_back(page.substr(at + 7, page.find('>', at) - at - 7));
    // Comparing the whole list catches a second script as well as a changed attribute on the
    // first.
    EXPECT_EQ(scripts, std::vector<std::string>{script}) << path;
    EXPECT_EQ(page.find("style="), std::string::npos) << path;
    EXPECT_EQ(page.find("<style"), std::string::npos) << path;
    EXPECT_FALSE(holdsInlineHandler(page)) << path;
  }
  // A file newly served to the pages has to be added to this list by hand to be covered.
  for (const char* file : {"/", "/app.js", "/app.css", "/base.css", "/puzzle_link.js", "/solve.html",
                           "/solve.js", "/solve.css"}) {  // nothing from another host
    const Answer a = answerRequest(Request{"GET", file, "", 0, 0});
    EXPECT_EQ(a.status, 200) << file;
    // A browser runs a module only of a script's type.
    if (std::string_view(file).ends_with(".js")) {
      EXPECT_EQ(a.contentType, "text/javascript; charset=utf-8") << file;
    }
    // The last three catch addresses that leave out the scheme, in double quotes, in single quotes
    // and in a style sheet's url(). The search is of plain text, so an address in a comment or an
    // XML namespace name fails it too.
    for (const char* elsewhere : {"http:", "https:", "\"//", "'//", "(//"})
      EXPECT_EQ(a.body.find(elsewhere), std::string::npos) << file << " names " << elsewhere;
  }

  // Stays empty if the header is missing, and the searches below then fail.
  std::string policy;
  for (const auto& [name, value] : securityHeaders())
    if (name == "Content-Security-Policy") policy = value;
  // The semicolon right after 'self' matters: with it, a policy that allows a further source after
  // 'self' no longer matches.
  EXPECT_NE(policy.find("script-src 'self';"), std::string::npos);
  EXPECT_NE(policy.find("style-src 'self';"), std::string::npos);
  // One word covers both 'unsafe-inline' and 'unsafe-eval', in whichever directive they stand.
  EXPECT_EQ(policy.find("unsafe"), std::string::npos);
  EXPECT_NE(policy.find("frame-ancestors 'none'"), std::string::npos);
}

// The picker's masks are the makes' own: the heart of the page's data is
// the heart a grid of its size is made in, row for row.
TEST(WebApi, TheShapesOfThePickerAreTheMasksAMakeUses) {
  const Answer a = answerRequest(Request{"GET", "/api/shapes", "", 0, 0});
  ASSERT_EQ(a.status, 200);
  EXPECT_EQ(a.contentType, "application/json");
  const Json doc = Json::parse(a.body);
  EXPECT_EQ(doc["side"], 15);
  std::vector<std::string> names;
  for (const Json& s : doc["shapes"]) names.push_back(s["name"]);
  // The order counts as well as the names, and the check of the heart below takes the first shape.
  EXPECT_EQ(names, std::vector<std::string>(shapeNames().begin(), shapeNames().end()));
  for (const Json& s : doc["shapes"]) {
    SCOPED_TRACE(s["name"].get<std::string>());
    const std::vector<std::string> rows = s["mask"];
    // Must end the test on failure, because the next check reads the first row.
    ASSERT_FALSE(rows.empty());
    // Just the longer side has to be 15; a shape may be narrower or lower than that.
    EXPECT_EQ(std::max(rows.size(), rows.front().size()), 15u);
    EXPECT_TRUE(
        std::any_of(rows.begin(), rows.end(), [](const std::string& r) { return r.find('#') != r.npos; }));
  }
  // A reference into `doc`, which must outlive it.
  const Json& picked = doc["shapes"][0];
  ASSERT_EQ(picked["name"], "heart");
  // The size is written columns first: the length of a row, then the number of rows. A mask of 13
  // rows of 15 characters gives "15x13". Asking for exactly this size is what makes the two masks
  // comparable.
  const std::string size = std::to_string(picked["mask"][0].get<std::string>().size()) + "x" +
                           std::to_string(picked["mask"].size());
  const Json heart = Json::parse(
      post("/api/puzzle", {{"words", kAnimals}, {"seed", 2}, {"shape", "heart"}, {"size", size}}).body);
  EXPECT_EQ(heart["mask"], picked["mask"]);
}

// Every word of the answer reads along its cells in the grid.
void expectWordsRead(const Json& puzzle) {
  // A cell is a column and a row, both counted from 1, while the grid is a list of row texts
  // counted from 0: cell [3, 1] is grid[0][2]. The word is compared as it is listed, so this
  // serves only lists whose words hold letters alone; a phrase or an accented word reads
  // differently in the grid.
  const auto& grid = puzzle["grid"];
  // In a helper an ASSERT leaves the helper and not the test that called it; the caller goes on
  // with its own checks.
  ASSERT_EQ(grid.size(), puzzle["rows"].get<size_t>());
  for (const Json& w : puzzle["words"]) {
    std::string read;
    for (const Json& cell : w["cells"])
      read += grid[cell[1].get<size_t>() - 1].get<std::string>()[cell[0].get<size_t>() - 1];
    EXPECT_EQ(read, w["word"].get<std::string>());
  }
}

TEST(WebApi, APuzzleAnswerNotesADuplicateAFoldedLetterAndAWordInsideAnother) {
  const Answer a =
      post("/api/puzzle", {{"words", "lion\ntiger\nbear\nTiger\ncaf\u00e9\ncat\ncats\n"}, {"seed", 3}});
  ASSERT_EQ(a.status, 200) << a.body;
  const Json notes = Json::parse(a.body)["notes"];
  EXPECT_EQ(notes["duplicates"],
            Json::parse(R"([{"shown":"TIGER","firstShown":"TIGER","line":4,"firstLine":2}])"));
  EXPECT_EQ(notes["folded"], Json::parse("[{\"shown\":\"CAF\u00c9\",\"letters\":\"CAFE\"}]"));
  EXPECT_EQ(notes["leftOut"], Json::parse(R"([{"shown":"CAT","inside":"CATS"}])"));
  EXPECT_EQ(notes["copies"], Json::array());
  // The answer lists the left-out words twice: by name alone at the top level, and with the word
  // that holds each one among the notes.
  EXPECT_EQ(Json::parse(a.body)["leftOut"], Json::array({"CAT"}));

  // Kept, the word inside another is no note.
  const Json kept =
      Json::parse(post("/api/puzzle", {{"words", "lion\ncat\ncats\n"}, {"seed", 3}, {"keepContained", true}})
                      .body)["notes"];
  EXPECT_EQ(kept["leftOut"], Json::array());
}

TEST(WebApi, APuzzleAnswerHoldsTheSheetTheKeyTheDirectionsAndTheSeed) {
  const Answer a =
      post("/api/puzzle",
           {{"words", std::string(kAnimals) + "cat\ncaterpillar\n"}, {"title", "Animals"}, {"seed", 12}});
  ASSERT_EQ(a.status, 200) << a.body;
  EXPECT_EQ(a.contentType, "application/json");
  const Json p = Json::parse(a.body);
  EXPECT_EQ(p["title"], "Animals");
  EXPECT_EQ(p["seed"], 12);
  // The ten animals and CATERPILLAR; CAT lies inside CATERPILLAR and is left out, so twelve typed
  // words give eleven.
  EXPECT_EQ(p["words"].size(), 11u);
  EXPECT_EQ(p["leftOut"], Json::array({"CAT"}));
  // With neither a level nor directions in the request, all eight directions are in use.
  EXPECT_EQ(p["directions"],
            Json::array({"right", "down", "down-right", "up-left", "left", "up", "down-left", "up-right"}));
  expectWordsRead(p);
  for (const char* page : {"svg", "keySvg"})
    EXPECT_NE(p[page].get<std::string>().find("<svg"), std::string::npos);
  // Guards against the sheet being sent in the place of the key, which the search for "<svg" would
  // not notice.
  EXPECT_NE(p["svg"], p["keySvg"]);

  // The same settings and seed make the same puzzle; the clock's seed serves a request that names none.
  EXPECT_EQ(
      post("/api/puzzle",
           {{"words", std::string(kAnimals) + "cat\ncaterpillar\n"}, {"title", "Animals"}, {"seed", 12}})
          .body,
      a.body);
  // Here post's 77 comes through, as the body names no seed.
  EXPECT_EQ(Json::parse(post("/api/puzzle", {{"words", kAnimals}}).body)["seed"], 77);
}

TEST(WebApi, PhrasesAreListedAsTypedAndHiddenAsTheirLetters) {
  const Json p = Json::parse(
      post("/api/puzzle", {{"words", "New York\nO'Hare\nWinston-Salem\nCafé\n"}, {"level", 1}, {"seed", 4}})
          .body);
  // Kept by the shown form because that and the hidden letters differ here, which is why
  // expectWordsRead cannot be used. Comparing the whole map also catches a missing or an extra
  // word.
  std::map<std::string, std::string> letters;  // shown -> what its cells read
  for (const Json& w : p["words"]) {
    std::string read;
    for (const Json& cell : w["cells"])
      read += p["grid"][cell[1].get<int>() - 1].get<std::string>()[cell[0].get<int>() - 1];
    letters[w["word"]] = read;
  }
  EXPECT_EQ(letters, (std::map<std::string, std::string>{{"CAFÉ", "CAFE"},
                                                         {"NEW YORK", "NEWYORK"},
                                                         {"O'HARE", "OHARE"},
                                                         {"WINSTON-SALEM", "WINSTONSALEM"}}));
  // Level 1 stands for these two directions.
  EXPECT_EQ(p["directions"], Json::array({"right", "down"}));
}

// The PDF is the puzzle shown. The puzzle file is of the same words, its
// first word along the bottom row to the right edge, where the
// interactive program's printed hint says it is.
TEST(WebApi, ThePdfIsOfThePuzzleShownAndThePuzzleFileHintsTruly) {
  // The same body goes to all three addresses; each accepts the settings that matter only to
  // another, such as the paper.
  const Json settings = {{"words", kAnimals}, {"seed", 3}, {"key", true}, {"paper", "letter"}};
  const Json shown = Json::parse(post("/api/puzzle", settings).body);

  const Answer pdf = post("/api/pdf", settings);
  ASSERT_EQ(pdf.status, 200);
  EXPECT_EQ(pdf.contentType, "application/pdf");
  // A search backwards from position 0 can match only there, so this asks whether the body starts
  // with the PDF mark.
  EXPECT_EQ(pdf.body.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(post("/api/pdf", settings).body, pdf.body);  // byte for byte: the date is fixed
  EXPECT_EQ(pdf.headers, (Headers{{"Content-Disposition", "attachment; filename=\"puzzle.pdf\""}}));

  const Answer puz = post("/api/puz", settings);
  ASSERT_EQ(puz.status, 200);
  const PuzzleFileRecord record = readPuzzleFile(puz.body);
  EXPECT_EQ(record.fileName, "PUZZLE.PUZ");
  EXPECT_EQ(post("/api/puz", settings).body, puz.body);
  const Puzzle stored = puzzleOf(record);  // refuses a first word that is not along the bottom
  // The record holds its text in code page 437 and the entry holds code points, so one has to be
  // converted before they can be compared.
  EXPECT_EQ(stored.firstEntry().letters, cp437ToCodePoints(record.firstWordText));
  std::vector<std::string> words, shownWords;
  for (const PlacedEntry& w : listedPlacements(stored)) words.push_back(stored.entryOf(w).shown);
  for (const Json& w : shown["words"]) shownWords.push_back(w["word"]);
  // The listed words are compared in order, but not the grids: the puzzle file needs its first
  // word on the bottom row, which the puzzle shown does not promise.
  EXPECT_EQ(words, shownWords);
}

// Each request makes its puzzle on a console and a state of its own, so
// many at once, as the server's workers make them, give exactly what each
// gives alone.
TEST(WebApi, PuzzlesMadeAtOnceAreThoseMadeOneAtATime) {
  // 48 requests in all, six to a thread.
  constexpr int kThreads = 8, kEach = 6;
  // The number alone fixes the request, so both rounds send the same ones. Odd numbers ask for a
  // puzzle and even ones for a PDF, with 12 to 18 words, so different kinds of work overlap.
  const auto request = [](int n) {
    return Request{
        "POST", n % 2 ? "/api/puzzle" : "/api/pdf",
        Json{{"words", test::dictionaryLikeWords(12 + n % 7, n)}, {"seed", n}, {"key", true}}.dump(), 0,
        kMakeBudgetMs};
  };
  std::vector<std::string> alone;
  for (int n = 0; n < kThreads * kEach; ++n) {
    const Answer a = answerRequest(request(n));
    EXPECT_EQ(a.status, 200) << a.body;
    alone.push_back(a.body);
  }
  // Given its full size before the threads start. Each thread then writes elements of its own,
  // thread 2 the numbers 12 to 17, and nothing moves the strings, so no lock is needed.
  std::vector<std::string> together(alone.size());
  std::vector<std::thread> threads;
  // `t` is captured by value, since the loop changes it while the threads run; the rest is
  // captured by reference and lives until they are joined.
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) together[t * kEach + i] = answerRequest(request(t * kEach + i)).body;
    });
  // The joins must come before the comparison, which reads what the threads wrote.
  for (std::thread& t : threads) t.join();
  for (size_t n = 0; n < alone.size(); ++n) EXPECT_EQ(together[n], alone[n]) << n;
}

}  // namespace
}  // namespace qx::web
