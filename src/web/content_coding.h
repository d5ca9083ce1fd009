// The content codings an answer may go out in, and which one a client
// takes, from its Accept-Encoding.
#pragma once

#include <string_view>

namespace qx::web {

enum class Coding { identity, gzip, brotli };

// The coding of highest q-value among br, gzip and identity (br before gzip
// before identity where they tie), with `*` standing for those not named
// and identity acceptable unless refused; identity where none is
// acceptable, as where the header is absent or empty.
Coding codingAccepted(std::string_view acceptEncoding);

// As Content-Encoding names it: "br", "gzip"; empty for identity.
std::string_view codingName(Coding coding);

}  // namespace qx::web
