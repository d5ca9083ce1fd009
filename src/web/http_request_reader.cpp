// GCC under the sanitizers takes the parser's Content-Length, a
// boost::optional set wherever it is read, for one that may be unset.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "web/http_request_reader.h"

#include <algorithm>
#include <boost/beast/http/error.hpp>

namespace qx::web {

namespace http = boost::beast::http;

namespace {

bool sameLetters(std::string_view a, std::string_view b) { return boost::beast::iequals(a, b); }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string kib(size_t bytes) { return std::to_string(bytes / 1024) + " KiB"; }

}  // namespace

HttpRequestReader::HttpRequestReader(uint32_t clockSeed) : clockSeed_(clockSeed) {
  parser_.header_limit(static_cast<uint32_t>(kMostHeaderBytes));
  parser_.body_limit(kMostBodyBytes);
  parser_.eager(false);  // the header is checked before any of the body is read
}

void HttpRequestReader::refuse(int status, const std::string& reason) {
  request_.work = errorAnswer(status, reason);
  request_.keepAlive = false;  // what follows of the request cannot be told from the next
  done_ = true;
}

size_t HttpRequestReader::take(std::string_view bytes) {
  size_t taken = 0;
  // The header goes to the parser once all of it is here, and alone, so
  // that what it refuses does not depend on how the bytes came.
  if (wantsMore() && !parser_.is_header_done()) {
    const std::string_view head = bytes.substr(0, kMostHeaderBytes);
    const size_t end = head.find("\r\n\r\n", headerSearched_);
    if (end == std::string_view::npos) {
      headerSearched_ = head.size() < 3 ? 0 : head.size() - 3;
      if (bytes.size() >= kMostHeaderBytes) refuseUnread(http::error::header_limit);
      return 0;
    }
    boost::beast::error_code ec;
    taken = parser_.put(boost::asio::const_buffer(bytes.data(), end + 4), ec);
    if (ec || !parser_.is_header_done()) {  // even all of it is not a header
      refuseUnread(ec == http::error::need_more ? http::error::bad_line_ending : ec);
      return taken;
    }
    readHeader();
  }
  while (wantsMore() && !parser_.is_done()) {
    boost::beast::error_code ec;
    // No more than a header's most at a time, as for the header.
    const size_t n = parser_.put(
        boost::asio::const_buffer(bytes.data() + taken, std::min(bytes.size() - taken, kMostHeaderBytes)),
        ec);
    taken += n;
    if (ec == http::error::need_more) break;
    if (ec) {
      refuseUnread(ec);
      break;
    }
    if (n == 0) break;  // more bytes are needed
  }
  if (wantsMore() && parser_.is_done()) readBody();
  // The parser asks for more than a header's most at once: a chunk's size
  // line that goes on and on.
  if (wantsMore() && bytes.size() - taken >= kMostHeaderBytes)
    refuse(400, "a chunk's size line is longer than " + kib(kMostHeaderBytes));
  return taken;
}

void HttpRequestReader::refuseUnread(boost::beast::error_code ec) {
  if (ec == http::error::header_limit)
    return refuse(431, "the request's header is larger than " + kib(kMostHeaderBytes));
  if (ec == http::error::body_limit) return refuse(413, "the request is larger than " + kib(kMostBodyBytes));
  if (ec == http::error::bad_content_length)
    return refuse(400, "the Content-Length is not one whole number, or comes with a Transfer-Encoding");
  if (ec == http::error::bad_transfer_encoding)
    return refuse(400, "the Transfer-Encoding is named twice, or comes with a Content-Length");
  refuse(400, "the request cannot be read");
}

void HttpRequestReader::takeEnd() {
  if (wantsMore()) ended_ = true;  // a request's body ends at its length or its last chunk, never here
}

bool HttpRequestReader::expectsContinue() const {
  if (!parser_.is_header_done() || parser_.is_done() || done_) return false;
  const auto expect = parser_.get().find(http::field::expect);
  return expect != parser_.get().end() && sameLetters(trimmed(expect->value()), "100-continue");
}

void HttpRequestReader::readHeader() {
  const auto& message = parser_.get();
  const std::string_view target = message.target();
  request_.method = std::string(message.method_string());
  request_.path = std::string(target.substr(0, target.find_first_of("?#")));
  request_.version = message.version() == 10 ? 10 : 11;
  request_.head = message.method() == http::verb::head;
  request_.keepAlive = message.keep_alive();
  size_t fields = 0, codings = 0;
  std::string accepted;  // the Accept-Encoding fields, as one list
  for (const auto& field : message) {
    ++fields;
    if (field.name() == http::field::transfer_encoding) ++codings;
    if (field.name() == http::field::accept_encoding) (accepted += field.value()) += ',';
  }
  request_.coding = codingAccepted(accepted);
  if (fields > kMostHeaderFields)
    return refuse(431, "the request has more than " + std::to_string(kMostHeaderFields) + " header fields");
  // The one coding read is chunked, alone: any other would be taken for no
  // body and its bytes for the next request.
  if (codings > 0 &&
      (codings > 1 || !sameLetters(trimmed(message[http::field::transfer_encoding]), "chunked")))
    return refuse(400,
                  "the Transfer-Encoding is not chunked; send the body with a Content-Length or chunked");
}

void HttpRequestReader::readBody() {
  auto& message = parser_.get();
  Request r{request_.method, request_.path, std::move(message.body()), clockSeed_, kMakeBudgetMs};
  request_.work = readRequest(r);
  done_ = true;
}

std::optional<ReadRequest> readRequestFrom(std::string_view bytes, uint32_t clockSeed) {
  HttpRequestReader reader(clockSeed);
  bytes.remove_prefix(reader.take(bytes));
  if (reader.wantsMore()) reader.takeEnd();
  if (reader.ended()) return std::nullopt;
  return std::move(reader.request());
}

}  // namespace qx::web
