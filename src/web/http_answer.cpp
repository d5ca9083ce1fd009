/*
 * Builds the outgoing message in a fixed order: headers, then the coding of the body, then the
 * framing, whose length must be that of the body finally chosen. Page files come from a table
 * compressed on first use and kept for the life of the process, while other bodies are compressed
 * for each answer.
 */
#include "web/http_answer.h"

#include <array>
#include <optional>
#include <vector>

#include "web/compression.h"
#include "web/page_files.h"

namespace qx::web {

namespace http = boost::beast::http;

namespace {

constexpr std::array kCompressed = {Coding::gzip, Coding::brotli};

struct EncodedPageFile {
  // Not owned: the page file must outlive the table, which is static.
  const PageFile* file;
  std::array<std::string, kCompressed.size()> bytes;  // in each coding of kCompressed
};

const std::vector<EncodedPageFile>& encodedPageFiles() {
  // A local static is initialised once even when several threads arrive together; the others wait
  // for it. Calling compressPageFiles() early spares the first answer that wait.
  static const std::vector<EncodedPageFile> files = [] {
    std::vector<EncodedPageFile> all;
    for (const PageFile& f : pageFiles()) {
      EncodedPageFile& e = all.emplace_back(EncodedPageFile{&f, {}});
      for (size_t i = 0; i < kCompressed.size(); ++i)
        e.bytes[i] = compressed(f.bytes, kCompressed[i], Effort::smallest);
    }
    return all;
  }();
  return files;
}

// The page file at `path` compressed in `coding`, or nullptr.
const std::string* encodedPageFile(std::string_view path, Coding coding) {
  for (const EncodedPageFile& e : encodedPageFiles())
    if (e.file->path == path)
      for (size_t i = 0; i < kCompressed.size(); ++i)
        if (kCompressed[i] == coding) return &e.bytes[i];
  return nullptr;
}

// The body in `coding`, or nothing where it goes out as it is. A page
// file, compressed once already, goes compressed however small it is.
std::optional<std::string> encodedBody(const Answer& a, const Framing& f) {
  if (f.coding == Coding::identity) return std::nullopt;
  // Other statuses carry a body of their own, even at a page file's path.
  if (a.status == 200)
    if (const std::string* page = encodedPageFile(f.path, f.coding)) return *page;
  if (a.body.size() < kLeastCompressedBytes) return std::nullopt;
  std::string packed = compressed(a.body, f.coding, Effort::fast);
  // For a body of 1600 bytes the limit is 1600 - 100 = 1500: 1500 packed bytes go out, 1501 do
  // not.
  if (packed.size() > a.body.size() - a.body.size() / 16) return std::nullopt;  // saves too little
  return packed;
}

}  // namespace

void compressPageFiles() { encodedPageFiles(); }

HttpAnswer httpAnswerOf(Answer a, const Framing& f) {
  HttpAnswer out{static_cast<http::status>(a.status), f.version};
  for (const auto& [name, value] : securityHeaders()) out.set(name, value);
  // set() replaces a field of the same name, so an answer's own header wins over a security
  // header.
  for (const auto& [name, value] : a.headers) out.set(name, value);
  out.set(http::field::content_type, a.contentType);
  if (a.body.size() >= kLeastCompressedBytes || (a.status == 200 && pageFile(f.path) != nullptr)) {
    // Set even where the body then stays as it is, since another Accept-Encoding could have
    // changed it.
    out.set(http::field::vary, "Accept-Encoding");
    if (std::optional<std::string> encoded = encodedBody(a, f)) {
      out.set(http::field::content_encoding, codingName(f.coding));
      a.body = std::move(*encoded);
    }
  }
  out.keep_alive(f.keepAlive);
  // A HEAD answer states the length the body would have, after any compression, but carries none
  // of it.
  if (f.head) {
    out.content_length(a.body.size());
  } else {
    out.body() = std::move(a.body);
    out.prepare_payload();
  }
  return out;
}

}  // namespace qx::web
