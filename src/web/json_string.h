// Text as a JSON string, for the answers that carry whole pages: the SVG
// pages are most of an answer and hold nothing to escape but their last
// line end, so the text goes in as the blocks between the few characters
// that need escaping, found eight bytes at a time.
#pragma once

#include <string>
#include <string_view>

namespace qx::web {

// Appends `text`, which is UTF-8, as a quoted JSON string: quotes,
// backslashes and control characters escaped, everything else as it is.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace qx::web
