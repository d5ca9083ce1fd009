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

std::string jsonText(const Json& doc) { return doc.dump(-1, ' ', false, Json::error_handler_t::replace); }

Answer withHeader(Answer a, std::string name, std::string value) {
  a.headers.emplace_back(std::move(name), std::move(value));
  return a;
}

// The make stops at the request's time budget: the progress tick, called
// now and then during the search, raises the stop request once it is spent.
MakeResult makeWithBudget(const PuzzleJob& job) {
  const PuzzleSettings& s = job.settings;
  MakeRequest r;
  r.words = s.words;
  r.title = s.title;
  if (s.fill) r.fill = static_cast<int16_t>(*s.fill);
  r.seed = job.seed;
  std::atomic<bool> outOfTime{false};
  const int64_t deadline = steadyMilliseconds() + job.searchBudgetMs;
  return MakeHeadless(
      r,
      [&](uint64_t, uint64_t) {
        if (steadyMilliseconds() >= deadline) outOfTime.store(true, std::memory_order_relaxed);
      },
      engine::StopRequest(outOfTime));
}

Json puzzleJson(const FinishedPuzzle& p, const MakeResult& made, Paper paper) {
  Json doc = Json::parse(renderJson(p));
  doc["seed"] = made.seed;
  Json leftOut = Json::array();
  for (const std::string& w : made.leftOut) leftOut.push_back(w);
  doc["leftOut"] = std::move(leftOut);
  doc["svg"] = renderSvg(p, paper, false);
  doc["keySvg"] = renderSvg(p, paper, true);
  return doc;
}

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
  for (const Route& route : kApiRoutes) {
    if (r.path != route.path) continue;
    if (r.method != "POST")
      return withHeader(errorAnswer(405, std::string(route.path) + " takes the settings with POST"), "Allow",
                        "POST");
    auto read = readSettings(r.body);
    if (auto* problem = std::get_if<SettingsProblem>(&read)) return errorAnswer(400, *problem);
    PuzzleSettings& settings = std::get<PuzzleSettings>(read);
    if (auto unavailable = unavailableSetting(settings)) return errorAnswer(400, *unavailable);
    const uint32_t seed = settings.seed.value_or(r.clockSeed);
    return PuzzleJob{route.output, std::move(settings), seed, r.searchBudgetMs};
  }
  return errorAnswer(404, "no such page");
}

Answer makePuzzle(const PuzzleJob& job) {
  MakeResult made = makeWithBudget(job);
  if (made.end == MakeResult::stopped)
    return errorAnswer(422,
                       "the search stopped at its time budget of " + std::to_string(job.searchBudgetMs) +
                           " ms without a puzzle; fewer or shorter words, or a lower fill, make it quicker");
  if (made.end == MakeResult::notPossible) return errorAnswer(422, notPossibleMessage(made));
  try {
    const PuzzleJob::Output output = job.output;
    if (output == PuzzleJob::puz) {
      made.record.fileName = kPuzzleFileName;
      return attachment("application/octet-stream", writePuzzleFile(made.record), kPuzzleFileName);
    }
    const FinishedPuzzle p = finishedPuzzleOf(made.record);
    if (output == PuzzleJob::pdf)
      return attachment("application/pdf",
                        renderPdf(p, job.settings.paper, job.settings.key, kFixedCreationDate), "puzzle.pdf");
    return Answer{200, kJsonType, jsonText(puzzleJson(p, made, job.settings.paper)), {}};
  } catch (const PlatformError& e) {
    return errorAnswer(500, "cannot render the puzzle (error " + std::to_string(e.code) + ")");
  }
}

Answer answerRequest(const Request& request) {
  auto read = readRequest(request);
  if (auto* answer = std::get_if<Answer>(&read)) return std::move(*answer);
  return makePuzzle(std::get<PuzzleJob>(read));
}

}  // namespace qx::web
