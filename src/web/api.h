// The web front door as pure functions: a request value in, an answer value
// out. GET serves the page's files and, at /api/shapes, the built-in
// shapes' masks for the page's picker; POST /api/puzzle, /api/pdf and
// /api/puz make a puzzle from the settings in the body. No request reads or writes a
// file of the server.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "web/limits.h"
#include "web/settings.h"

namespace qx::web {

struct Request {
  std::string method, path, body;
  uint32_t clockSeed = 0;            // the seed of a request that names none
  int64_t budgetMs = kMakeBudgetMs;  // of its make, from now: the body has just been read
};

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Answer {
  int status = 200;
  std::string contentType, body;
  Headers headers;  // besides securityHeaders(), which every answer carries
};

// A request once read: a puzzle to make, in one of the outputs.
struct PuzzleJob {
  enum Output { puzzle, pdf, puz };
  Output output = puzzle;
  MakeSettings settings;
  uint32_t seed = 0;
  int64_t budgetMs = kMakeBudgetMs;
  int64_t deadlineMs = 0;  // on the steady clock: the answer is drawn by then
  int64_t drawMs = 0;      // what drawing the answer is reckoned to take
};

// What a request asks for: an answer at once (a page file, a refusal, a
// make too large for its budget), or a puzzle to make, due within its
// budget from now. Cheap: nothing is searched or drawn.
std::variant<Answer, PuzzleJob> readRequest(const Request& request);

// The puzzle made and rendered: 200; 422 when the search ends without a
// puzzle (Not Possible, or its time budget spent), with the reason; 503
// when the wait for a worker left too little of the budget to draw it. The
// search gets what the deadline leaves after the drawing.
Answer makePuzzle(const PuzzleJob& job);

// 503 with Retry-After: no worker is free soon enough.
Answer busyAnswer();

// readRequest, then makePuzzle when there is a puzzle to make.
Answer answerRequest(const Request& request);

// A JSON answer {"error": message}, with the line and entry of a fault in
// the word list where `problem` has them.
Answer errorAnswer(int status, const RequestProblem& problem);
Answer errorAnswer(int status, const std::string& message);

// The headers of every answer: only the page's own script and style run,
// nothing is sniffed, no referrer goes out, and no other site frames it.
const Headers& securityHeaders();

}  // namespace qx::web
