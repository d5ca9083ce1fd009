// The server's reading of one request from a connection's bytes, which any
// client may send. It never crashes, and:
// - the first byte says where the rest is cut into the pieces that come
//   one after another, as reads of a socket give them; the request read
//   from the pieces is the one read from all of the bytes at once (but a
//   header cut short may be refused at once where the pieces wait);
// - a request read is an answer to give at once, or a puzzle to make
//   within its budget; a refusal carries {"error"}, one of a body or a
//   header too large closes the connection; an answer's status is one
//   HTTP has.
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "fuzz_check.h"
#include "web/http_request_reader.h"

using qx::fuzz::require;
namespace web = qx::web;

namespace {

// What a request read comes to, to compare two readings by.
std::string outcomeOf(const std::optional<web::ReadRequest>& r) {
  if (!r) return "unread";
  std::string text = r->method + " " + r->path + " " + std::to_string(static_cast<int>(r->coding)) + " " +
                     std::to_string(r->keepAlive) + " ";
  if (const auto* a = std::get_if<web::Answer>(&r->work))
    return text + std::to_string(a->status) + " " + a->body;
  const web::PuzzleJob& job = std::get<web::PuzzleJob>(r->work);
  return text + "make " + std::to_string(job.output) + " " + std::to_string(job.seed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = 1 + data[0] % 64;
  const std::string bytes = qx::fuzz::bytesOf(data + 1, size - 1);
  const std::optional<web::ReadRequest> whole = web::readRequestFrom(bytes, 7);

  web::HttpRequestReader reader(7);
  std::string pending;
  for (size_t at = 0; at < bytes.size() && reader.wantsMore(); at += piece) {
    pending += bytes.substr(at, piece);
    pending.erase(0, reader.take(pending));
  }
  if (reader.wantsMore()) reader.takeEnd();
  const std::optional<web::ReadRequest> pieces =
      reader.ended() ? std::nullopt : std::optional<web::ReadRequest>(std::move(reader.request()));
  // A header cut short may be refused as malformed when its bytes come at
  // once, and wait for its end when they come in pieces.
  const auto refusedOrUnread = [](const std::optional<web::ReadRequest>& r) {
    return !r ||
           (std::holds_alternative<web::Answer>(r->work) && std::get<web::Answer>(r->work).status == 400);
  };
  if (!pieces || !whole)
    require(refusedOrUnread(pieces) && refusedOrUnread(whole),
            "a request unread in pieces is unread, or refused, at once");
  else
    require(outcomeOf(pieces) == outcomeOf(whole), "the request read in pieces is the one read at once");
  if (!whole) return 0;

  if (const auto* a = std::get_if<web::Answer>(&whole->work)) {
    require(a->status >= 200 && a->status <= 599, "an answer's status is one HTTP has");
    if (a->status >= 400) {
      const auto body = nlohmann::json::parse(a->body, nullptr, false);
      require(body.is_object() && body.contains("error") && body["error"].is_string() &&
                  !body["error"].get<std::string>().empty(),
              "a refusal carries {\"error\": ...}");
    }
    if (a->status == 413 || a->status == 431 || a->status == 408)
      require(!whole->keepAlive, "a refusal of the framing closes the connection");
    return 0;
  }
  const web::PuzzleJob& job = std::get<web::PuzzleJob>(whole->work);
  require(whole->method == "POST", "a puzzle is made for a POST");
  require(job.drawMs >= 0 && job.drawMs <= job.budgetMs, "a make is drawn within its budget");
  return 0;
}
