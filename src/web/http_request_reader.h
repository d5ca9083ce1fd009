// One HTTP request read from the bytes of a connection as they come, with
// the limits of limits.h, and then read by readRequest: what the server
// does with every request, and what the request reader's fuzz target runs.
#pragma once

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "web/api.h"
#include "web/content_coding.h"

namespace qx::web {

// A request read: what to answer, and how.
struct ReadRequest {
  std::string method = "-", path = "-";  // as the access line names them; "-" where unread
  std::variant<Answer, PuzzleJob> work;  // readRequest's; or the refusal of a request unread
  Coding coding = Coding::identity;
  unsigned version = 11;
  bool head = false;
  bool keepAlive = false;  // the connection reads another request after the answer
};

class HttpRequestReader {
 public:
  explicit HttpRequestReader(uint32_t clockSeed);

  // Reads what it can of `bytes`, the connection's bytes not yet taken, and
  // gives how many it took; the rest comes again with more behind it.
  size_t take(std::string_view bytes);
  // The client has sent all it will: a request cut short is no request.
  void takeEnd();

  // Nothing to answer yet: more bytes are needed.
  bool wantsMore() const { return !done_ && !ended_; }
  // The client ended the connection before a request was read; nothing to answer.
  bool ended() const { return ended_; }
  // The header asks for "100 Continue" before the body is sent.
  bool expectsContinue() const;
  // Once wantsMore() and ended() are false: the request read, or its refusal.
  ReadRequest& request() { return request_; }

 private:
  void refuse(int status, const std::string& reason);
  void refuseUnread(boost::beast::error_code ec);
  void readHeader();
  void readBody();

  boost::beast::http::request_parser<boost::beast::http::string_body> parser_;
  const uint32_t clockSeed_;
  size_t headerSearched_ = 0;  // of the bytes not taken, those searched for the header's end
  bool done_ = false, ended_ = false;
  ReadRequest request_;
};

// A request read from all of `bytes`, as the server reads it: a refusal at
// the first fault, and nothing where the bytes end before a request does.
std::optional<ReadRequest> readRequestFrom(std::string_view bytes, uint32_t clockSeed);

}  // namespace qx::web
