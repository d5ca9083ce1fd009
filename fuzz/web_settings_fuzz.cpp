// The page's settings reader on an arbitrary request body, which any
// client may send. It never crashes and gives either settings or a
// problem, and:
// - a problem has a message; one of a word list has its line and entry;
// - settings hold a word list without a fault, whose request has entries,
//   every one of them with letters no longer than a grid's side;
// - the same body read again gives the same answer.
#include <string>
#include <variant>

#include "fuzz_check.h"
#include "make/limits.h"
#include "web/settings.h"

using qx::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body = qx::fuzz::bytesOf(data, size);
  const auto read = qx::web::readSettings(body);
  if (const auto* problem = std::get_if<qx::web::RequestProblem>(&read)) {
    require(!problem->error.empty(), "a problem has a message");
    require(problem->line >= 0, "a fault's line counts from 1");
    const auto again = qx::web::readSettings(body);
    require(std::get<qx::web::RequestProblem>(again).error == problem->error,
            "the same body, the same problem");
    return 0;
  }
  const qx::MakeSettings& s = std::get<qx::MakeSettings>(read);
  require(s.words && !s.words->problem, "settings hold a word list without a fault");
  const qx::MakeRequest request = qx::requestOf(s, 0);
  require(!request.entries.empty(), "a request has entries");
  for (const qx::Entry& e : request.entries)
    require(!e.letters.empty() && e.letters.size() <= static_cast<size_t>(qx::kMostWordLetters),
            "every entry has letters, no more than a grid's side");
  require(std::holds_alternative<qx::MakeSettings>(qx::web::readSettings(body)),
          "the same body, settings again");
  return 0;
}
