// Bytes in a content coding: gzip through zlib, br through the brotli
// encoder.
#pragma once

#include <string>
#include <string_view>

#include "web/content_coding.h"

namespace qx::web {

// fast: an answer made for one request, at the cost of about a millisecond
// for 240 KB (gzip level 1, brotli quality 2); smallest: the page's files,
// compressed once (gzip level 9, brotli quality 11).
enum class Effort { fast, smallest };

// `bytes` in `coding` (identity: as they are).
std::string compressed(std::string_view bytes, Coding coding, Effort effort);

}  // namespace qx::web
