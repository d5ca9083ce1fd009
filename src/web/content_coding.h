// The content codings an answer may go out in, and which one a client
// takes, from its Accept-Encoding.
#pragma once

#include <string_view>

namespace qx::web {

enum class Coding { identity, gzip, brotli };

// The coding of highest q-value among br, gzip and identity where it is
// named (br before gzip before identity where they tie), with `*` standing
// for the compressed codings not named; identity where none of them is
// acceptable, as where the header is absent or empty (where identity too is
// refused, the answer still goes out in it rather than not at all).
Coding codingAccepted(std::string_view acceptEncoding);

// As Content-Encoding names it: "br", "gzip"; empty for identity.
std::string_view codingName(Coding coding);

}  // namespace qx::web
