// A reply written straight onto a connection the server will not serve
// (it is too busy to read the request).
#pragma once

#include <string_view>

namespace qx {

// Sends `bytes` on a connected socket if it takes them at once, then closes
// it; a client that has gone away is not an error.
void replyAndClose(int socket, std::string_view bytes);

}  // namespace qx
