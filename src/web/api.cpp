/*
 * Turns a request value into an answer value in two stages, so that a caller can tell cheap
 * requests from costly ones. readRequest tries the page files, then the POST routes, and yields
 * either a finished Answer or a PuzzleJob. makePuzzle turns the job into a MakeRequest, searches
 * under a time budget and renders the result as JSON, PDF or a puzzle file. Refusals and failures
 * become JSON error answers, and answerRequest runs both stages in a row.
 */
#include "web/api.h"

#include <atomic>

#include <nlohmann/json.hpp>

#include "export/finished_puzzle.h"
#include "export/headless_make.h"
#include "export/option_values.h"
#include "export/renderers.h"
#include "files/puzzle_file_format.h"
#include "platform/failure.h"
#include "platform/clock.h"
#include "web/page_files.h"

namespace qx::web {

namespace {

using Json = nlohmann::ordered_json;

constexpr char kJsonType[] = "application/json";
constexpr char kPuzzleFileName[] = "PUZZLE.PUZ";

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

MakeRequest makeRequestOf(const PuzzleJob& job) {
  const PuzzleSettings& s = job.settings;
  MakeRequest r;
  takeEntries(r, s.list);
  r.title = s.title;
  // Without a fill in the settings, the request keeps the default of MakeRequest.
  if (s.fill) r.fill = static_cast<int16_t>(*s.fill);
  r.size = s.size;
  r.directions = directionsOf(s);
  r.seed = job.seed;
  return r;
}

// The set stops at the request's time budget: the progress tick, called
// now and then during the search, raises the stop request once it is spent.
std::vector<MakeResult> makeWithBudget(const MakeRequest& request, const PuzzleJob& job) {
  // The stop request refers to this flag, which therefore has to outlive the MakeSet call.
  std::atomic<bool> outOfTime{false};
  // One deadline covers the whole set, not each puzzle: with a budget of 2000 ms and a start at
  // 5000, the first tick at 7000 or later stops it.
  const int64_t deadline = steadyMilliseconds() + job.searchBudgetMs;
  return MakeSet(
      request, job.output == PuzzleJob::puz ? 1 : job.settings.count,
      [&](uint64_t, uint64_t) {
        // Relaxed order is enough, as the flag publishes no other data.
        if (steadyMilliseconds() >= deadline) outOfTime.store(true, std::memory_order_relaxed);
      },
      engine::StopRequest(outOfTime));
}

SheetOptions sheetOptionsOf(const PuzzleSettings& s) {
  SheetOptions options(s.paper);
  options.lowercase = s.lowercase;
  options.nameLine = s.nameLine;
  return options;
}

// `text` as a JSON string. The SVG pages are most of an answer: escaping
// them here, byte by byte, costs a fraction of a JSON library's checked
// serialising of text that is UTF-8 already.
void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters
    // below 0x20; the unsigned value keeps UTF-8 bytes out of that branch.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

// The puzzle's JSON with the seed, the words left out and the two pages.
std::string puzzleAnswer(const FinishedPuzzle& p, const MakeResult& made, const SheetOptions& options) {
  std::string out = renderJson(p);
  // Strips every closing brace and newline at the end, so a text ending in "]", newline, "}" is
  // cut back to the "]". This holds only while the last field of renderJson does not itself end in
  // a brace.
  out.erase(out.find_last_not_of("}\n") + 1);  // the object stays open for the fields after its words
  out += ",\n  \"seed\": " + std::to_string(made.seed) + ",\n  \"leftOut\": " + jsonText(Json(made.leftOut));
  out += ",\n  \"svg\": ";
  appendJsonString(out, renderSvg(p, options, false));
  out += ",\n  \"keySvg\": ";
  appendJsonString(out, renderSvg(p, options, true));
  out += "\n}\n";
  return out;
}

// The file name goes between the quotes unescaped, so it must hold no quote or backslash; the
// callers pass fixed names.
Answer attachment(std::string contentType, std::string body, const std::string& fileName) {
  return withHeader(Answer{200, std::move(contentType), std::move(body), {}}, "Content-Disposition",
                    "attachment; filename=\"" + fileName + "\"");
}

}  // namespace

Answer errorAnswer(int status, const SettingsProblem& p) {
  return Answer{
      status, kJsonType, jsonText(Json{{"error", p.error}, {"line", p.line}, {"entry", p.entry}}), {}};
}

Answer errorAnswer(int status, const std::string& message) {
  return errorAnswer(status, SettingsProblem{message, 0, {}});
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
  // Page files come before the API routes, so a page file at the same path would hide a route.
  if (const PageFile* file = pageFile(r.path)) {
    if (r.method != "GET" && r.method != "HEAD")
      return withHeader(errorAnswer(405, "the page is read with GET"), "Allow", "GET, HEAD");
    return Answer{200, std::string(file->contentType), std::string(file->bytes), {}};
  }
  for (const Route& route : kApiRoutes) {
    if (r.path != route.path) continue;
    if (r.method != "POST")
      return withHeader(errorAnswer(405, std::string(route.path) + " takes the settings with POST"), "Allow",
                        "POST");
    auto read = readSettings(r.body);
    if (auto* problem = std::get_if<SettingsProblem>(&read)) return errorAnswer(400, *problem);
    PuzzleSettings& settings = std::get<PuzzleSettings>(read);
    // A seed in the settings wins over the clock's. It is read here, before the settings are moved
    // into the job.
    const uint32_t seed = settings.seed.value_or(r.clockSeed);
    return PuzzleJob{route.output, std::move(settings), seed, r.searchBudgetMs};
  }
  return errorAnswer(404, "no such page");
}

Answer makePuzzle(const PuzzleJob& job) {
  MakeRequest request = makeRequestOf(job);
  // A puzzle file holds what the interactive program can show.
  if (job.output == PuzzleJob::puz)
    if (std::optional<std::string> problem = keptToTheProgramsLimits(request)) return errorAnswer(400, *problem);
  std::vector<MakeResult> set = makeWithBudget(request, job);
  // The last result decides for the whole set: if it was stopped or not made, the answer is 422
  // even when earlier puzzles succeeded.
  const MakeResult& last = set.back();
  if (last.end == MakeResult::stopped)
    return errorAnswer(422,
                       "the search stopped at its time budget of " + std::to_string(job.searchBudgetMs) +
                           " ms without a puzzle; fewer or shorter words, or a lower fill, make it quicker");
  if (last.end != MakeResult::made) return errorAnswer(422, notMadeMessage(request, last));
  try {
    if (job.output == PuzzleJob::puz) {
      MakeResult& made = set.front();
      made.record.fileName = kPuzzleFileName;
      return attachment("application/octet-stream", writePuzzleFile(made.record), kPuzzleFileName);
    }
    const SheetOptions options = sheetOptionsOf(job.settings);
    std::vector<FinishedPuzzle> finished;
    for (const MakeResult& made : set) {
      finished.push_back(finishedPuzzleOf(made.record));
      finished.back().directions = directionNumbers(request.directions);
      showAsListed(finished.back(), request.shownAs);
      // A set's keys name each puzzle's seed, as the command line's do.
      if (set.size() > 1) finished.back().seed = made.seed;
    }
    // The creation date is a constant, so the time of the request does not find its way into the
    // PDF.
    if (job.output == PuzzleJob::pdf)
      return attachment("application/pdf",
                        renderPdfSet(finished, options, job.settings.key, 1, kFixedCreationDate), "puzzle.pdf");
    // The JSON answer shows the first puzzle of the set only.
    return Answer{200, kJsonType, puzzleAnswer(finished.front(), set.front(), options), {}};
  } catch (const PlatformError& e) {
    // Covers a PlatformError from writing or rendering; the search runs before the try block, and
    // its exceptions go on to the caller.
    return errorAnswer(500, "cannot render the puzzle (error " + std::to_string(e.code) + ")");
  }
}

Answer answerRequest(const Request& request) {
  auto read = readRequest(request);
  if (auto* answer = std::get_if<Answer>(&read)) return std::move(*answer);
  return makePuzzle(std::get<PuzzleJob>(read));
}

}  // namespace qx::web
