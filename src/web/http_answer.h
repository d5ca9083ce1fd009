// An answer as it goes out over HTTP: its coding chosen, the security
// headers added, framed for the request it answers. Beast's serializer
// sends the header and the body of such a message with one gather write.
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <string_view>

#include "web/api.h"
#include "web/content_coding.h"

namespace qx::web {

using HttpAnswer = boost::beast::http::response<boost::beast::http::string_body>;

// How the request that an answer serves was framed.
struct Framing {
  std::string_view path;
  Coding coding = Coding::identity;
  unsigned version = 11;   // 10 or 11, as the request's
  bool head = false;       // the header alone
  bool keepAlive = false;  // another request may follow on the connection
};

// The page's files go out as compressed once, at their smallest; any other
// answer of kLeastCompressedBytes or more is compressed fast, and sent so
// where that saves a sixteenth of it or more. Every answer that may be
// compressed says Vary: Accept-Encoding.
HttpAnswer httpAnswerOf(Answer answer, const Framing& framing);

// Compresses the page's files in every coding, once; the first answer
// would do it otherwise.
void compressPageFiles();

}  // namespace qx::web
