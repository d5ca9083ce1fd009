#include "web/api.h"

#include <atomic>
#include <nlohmann/json.hpp>

#include "export/renderers.h"
#include "files/puzzle_file_format.h"
#include "files/puzzle_record.h"
#include "make/failure_text.h"
#include "make/make_puzzle.h"
#include "make/setting_values.h"
#include "make/shape.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "web/json_string.h"
#include "web/make_cost.h"
#include "web/page_files.h"

namespace qx::web {

namespace {

using Json = nlohmann::ordered_json;

constexpr char kJsonType[] = "application/json";
constexpr std::string_view kShapesPath = "/api/shapes";
// The longer side of the grid the page's shape picker draws each built-in
// shape in: about a sheet's grid, where a shape shows as the pupils see it.
constexpr int kShapePreviewSide = 15;

struct Route {
  std::string_view path;
  PuzzleJob::Output output;
};
constexpr Route kApiRoutes[] = {
    {"/api/puzzle", PuzzleJob::puzzle},
    {"/api/pdf", PuzzleJob::pdf},
    {"/api/puz", PuzzleJob::puz},
};

// Bytes that are not valid UTF-8 come out as the replacement character; with the library's default
// handler they would throw while an answer is being built.
std::string jsonText(const Json& doc) { return doc.dump(-1, ' ', false, Json::error_handler_t::replace); }

Answer withHeader(Answer a, std::string name, std::string value) {
  a.headers.emplace_back(std::move(name), std::move(value));
  return a;
}

// The remedies of a make that failed, as the page's settings to change.
const DoorRemedies& pageRemedies() {
  static const DoorRemedies remedies{"a larger size", "a smaller size",
                                     "a sheet rather than a puzzle file (the grid may then grow to " +
                                         gridSizeText(engine::kMostGridSide, engine::kMostGridSide) + ")"};
  return remedies;
}

// The puzzles a job makes: a class set for the PDF; the page's answer and
// the puzzle file hold one, the set's first.
int puzzlesMade(const PuzzleJob& job) { return job.output == PuzzleJob::pdf ? job.settings.puzzles() : 1; }

// The set stops when the search has spent `searchMs`: the progress tick,
// called now and then during the search, raises the stop request then.
SetOutcome makeWithBudget(const MakeRequest& request, const PuzzleJob& job, int64_t searchMs) {
  std::atomic<bool> outOfTime{false};
  const int64_t deadline = steadyMilliseconds() + searchMs;
  return makeSet(
      request, puzzlesMade(job),
      [&](uint64_t, uint64_t) {
        if (steadyMilliseconds() >= deadline) outOfTime.store(true, std::memory_order_relaxed);
      },
      engine::StopRequest(outOfTime));
}

// The size of the make a job asks for, as its cost is reckoned.
MakeSize makeSizeOf(const PuzzleJob& job, const MakeRequest& request) {
  MakeSize size;
  for (const Entry& e : request.entries) size.letters += static_cast<int64_t>(e.letters.size());
  if (job.output == PuzzleJob::puz) return size;
  size.puzzles = puzzlesMade(job);
  if (job.output == PuzzleJob::pdf) {
    size.sheets = size.puzzles;
    size.keys = job.settings.key;
  } else {
    size.pages = true;
  }
  return size;
}

// A refusal of a make too large to be made within its budget, in the page's words.
Answer tooLargeAnswer(const PuzzleJob& job, const MakeRequest& request) {
  const size_t words = request.entries.size();
  const int puzzles = puzzlesMade(job);
  std::string what = puzzles > 1 ? "a class set of " + std::to_string(puzzles) + " puzzles of " +
                                       std::to_string(words) + " words"
                                 : "a puzzle of " + std::to_string(words) + " words";
  if (job.output == PuzzleJob::pdf && job.settings.key) what += " with their keys";
  const std::string budget = job.budgetMs % 1000 == 0 ? std::to_string(job.budgetMs / 1000) + " s"
                                                      : std::to_string(job.budgetMs) + " ms";
  return errorAnswer(422, what + " is more than the server makes in " + budget +
                              "; ask for fewer puzzles, or fewer or shorter words");
}

// The placed entry that `e` lies inside, forwards or backwards, as shown.
std::string shownAround(const Puzzle& p, const Entry& e) {
  const engine::Word backwards(e.letters.rbegin(), e.letters.rend());
  for (const Entry& around : p.entries)
    if (around.letters.find(e.letters) != engine::Word::npos ||
        around.letters.find(backwards) != engine::Word::npos)
      return around.shown;
  return {};
}

// What the make left out or changed, for the page to show beside the words.
Json notesOf(const Puzzle& p) {
  Json folded = Json::array(), duplicates = Json::array(), leftOut = Json::array(), copies = Json::array();
  for (const std::string& shown : p.notes.folded) {
    Json note{{"shown", shown}, {"letters", ""}};
    for (const std::vector<Entry>* entries : {&p.entries, &p.notes.leftOut})
      for (const Entry& e : *entries)
        if (e.shown == shown) note["letters"] = utf8Of(e.letters);  // folded letters are A to Z
    folded.push_back(std::move(note));
  }
  for (const DuplicateEntry& d : p.notes.duplicates)
    duplicates.push_back(
        {{"shown", d.shown}, {"firstShown", d.firstShown}, {"line", d.line}, {"firstLine", d.firstLine}});
  for (const Entry& e : p.notes.leftOut)
    leftOut.push_back({{"shown", e.shown}, {"inside", shownAround(p, e)}});
  for (const EntryCopy& c : p.notes.copies)
    copies.push_back({{"shown", p.entries[static_cast<size_t>(c.entry)].shown},
                      {"col", c.start.col},
                      {"row", c.start.row},
                      {"direction", std::string(engine::info(c.start.direction).jsonName)}});
  return Json{{"folded", folded}, {"duplicates", duplicates}, {"leftOut", leftOut}, {"copies", copies}};
}

// The puzzle's JSON with the seed, the words left out, the make's notes and the two pages.
std::string puzzleAnswer(const Puzzle& p, const SheetOptions& options) {
  std::string out = renderJson(p);
  out.erase(out.find_last_not_of("}\n") + 1);  // the object stays open for the fields after its words
  Json leftOut = Json::array();
  for (const Entry& e : p.notes.leftOut) leftOut.push_back(utf8Of(e.letters));
  out += ",\n  \"seed\": " + std::to_string(*p.seed) + ",\n  \"leftOut\": " + jsonText(leftOut) +
         ",\n  \"notes\": " + jsonText(notesOf(p));
  const std::string sheet = renderSvg(p, options, false), key = renderSvg(p, options, true);
  // The pages are most of the answer, each copied into it once; their line
  // ends grow by a byte each.
  out.reserve(out.size() + sheet.size() + key.size() + 1024);
  out += ",\n  \"svg\": ";
  appendJsonString(out, sheet);
  out += ",\n  \"keySvg\": ";
  appendJsonString(out, key);
  out += "\n}\n";
  return out;
}

// The built-in shapes as the page's picker draws them: each one's mask in
// the grid of its proportions whose longer side is kShapePreviewSide, from
// the same outlines every make scales.
const std::string& shapesAnswer() {
  static const std::string answer = [] {
    Json shapes = Json::array();
    for (const std::string_view name : shapeNames()) {
      const Shape shape = *Shape::named(name);
      shapes.push_back(
          {{"name", name}, {"mask", maskRows(shape.maskAt(shape.sizeWithSide(kShapePreviewSide)))}});
    }
    return jsonText(Json{{"side", kShapePreviewSide}, {"shapes", shapes}});
  }();
  return answer;
}

// The file name goes between the quotes unescaped, so it must hold no quote or backslash; the
// callers pass fixed names.
Answer attachment(std::string contentType, std::string body, const std::string& fileName) {
  return withHeader(Answer{200, std::move(contentType), std::move(body), {}}, "Content-Disposition",
                    "attachment; filename=\"" + fileName + "\"");
}

}  // namespace

Answer errorAnswer(int status, const RequestProblem& p) {
  return Answer{
      status, kJsonType, jsonText(Json{{"error", p.error}, {"line", p.line}, {"entry", p.entry}}), {}};
}

Answer errorAnswer(int status, const std::string& message) {
  return errorAnswer(status, RequestProblem{message, 0, {}});
}

Answer busyAnswer() {
  return withHeader(errorAnswer(503, "the server is busy; try again in a moment"), "Retry-After",
                    std::to_string(kRetryAfterSeconds));
}

const Headers& securityHeaders() {
  // Built once, on the first call, which the language makes safe among threads; the reference
  // stays valid until the program ends.
  static const Headers headers = {
      {"Content-Security-Policy",
       "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; connect-src 'self'; "
       "base-uri 'none'; form-action 'self'; frame-ancestors 'none'"},
      {"X-Content-Type-Options", "nosniff"},
      {"Referrer-Policy", "no-referrer"},
      {"X-Frame-Options", "DENY"},
  };
  return headers;
}

std::variant<Answer, PuzzleJob> readRequest(const Request& r) {
  if (const PageFile* file = pageFile(r.path)) {
    if (r.method != "GET" && r.method != "HEAD")
      return withHeader(errorAnswer(405, "the page is read with GET"), "Allow", "GET, HEAD");
    return Answer{200, std::string(file->contentType), std::string(file->bytes), {}};
  }
  if (r.path == kShapesPath) {
    if (r.method != "GET" && r.method != "HEAD")
      return withHeader(errorAnswer(405, std::string(kShapesPath) + " is read with GET"), "Allow",
                        "GET, HEAD");
    return Answer{200, kJsonType, shapesAnswer(), {}};
  }
  for (const Route& route : kApiRoutes) {
    if (r.path != route.path) continue;
    if (r.method != "POST")
      return withHeader(errorAnswer(405, std::string(route.path) + " takes the settings with POST"), "Allow",
                        "POST");
    auto read = readSettings(r.body);
    if (auto* problem = std::get_if<RequestProblem>(&read)) return errorAnswer(400, *problem);
    MakeSettings& settings = std::get<MakeSettings>(read);
    const uint32_t seed = settings.seed.value_or(r.clockSeed);
    PuzzleJob job{route.output, std::move(settings), seed, r.budgetMs, steadyMilliseconds() + r.budgetMs, 0};
    const MakeRequest request = requestOf(job.settings, job.seed);
    const MakeCost cost = makeCostOf(makeSizeOf(job, request));
    if (cost.totalMs() > job.budgetMs) return tooLargeAnswer(job, request);
    job.drawMs = cost.drawMs;
    return job;
  }
  return errorAnswer(404, "no such page");
}

Answer makePuzzle(const PuzzleJob& job) {
  MakeRequest request = requestOf(job.settings, job.seed);
  // A puzzle file holds what the interactive program can show.
  if (job.output == PuzzleJob::puz)
    if (std::optional<BeyondTheProgram> beyond = keptToTheProgramsLimits(request))
      return errorAnswer(400, beyondTheProgramText(*beyond));
  const int64_t searchMs = job.deadlineMs - steadyMilliseconds() - job.drawMs;
  if (searchMs <= 0) return busyAnswer();  // the wait for a worker spent the budget
  SetOutcome set = makeWithBudget(request, job, searchMs);
  if (set.failure && set.failure->reason == MakeFailure::stopped)
    return errorAnswer(422,
                       "the search stopped at its time budget of " + std::to_string(job.budgetMs) +
                           " ms without a puzzle; fewer or shorter words, or a lower fill, make it quicker");
  if (set.failure) {
    std::string text = failureText(*set.failure, pageRemedies());
    // The words spelt may be the default list's, which the user never named.
    if (set.failure->reason == MakeFailure::spellsAvoided && job.settings.defaultAvoid)
      text += " (turning off the default list leaves out its words)";
    return errorAnswer(422, text);
  }
  SheetOptions sheet = job.settings.sheet;
  sheet.keySeed = job.settings.puzzles() > 1;  // as the command line's set keys name them
  try {
    if (job.output == PuzzleJob::puz) {
      PuzzleFileRecord record = recordOf(set.puzzles.front());
      record.fileName = kUnnamedPuzzleFile;
      return attachment("application/octet-stream", writePuzzleFile(record), kUnnamedPuzzleFile);
    }
    if (job.output == PuzzleJob::pdf)
      return attachment(
          "application/pdf",
          renderPdfSet(set.puzzles, sheet, job.settings.key, job.settings.perPage, kFixedCreationDate),
          "puzzle.pdf");
    return Answer{200, kJsonType, puzzleAnswer(set.puzzles.front(), sheet), {}};
  } catch (const PlatformError& e) {
    return errorAnswer(500, "cannot render the puzzle (error " + std::to_string(e.code) + ")");
  } catch (const SheetDoesNotFit& f) {
    return errorAnswer(
        400, "perPage " + std::to_string(job.settings.perPage) + ": puzzle " + std::to_string(f.number) +
                 " does not fit its share of a page at a legible size; a perPage of 1 gives each "
                 "sheet a page");
  }
}

Answer answerRequest(const Request& request) {
  auto read = readRequest(request);
  if (auto* answer = std::get_if<Answer>(&read)) return std::move(*answer);
  return makePuzzle(std::get<PuzzleJob>(read));
}

}  // namespace qx::web
