// Whether a file stands at a path, for files the program finds where other
// packages install them rather than opens by the user's name.
#pragma once

#include <string>

namespace qx {

// True when `path` names a regular file (through symbolic links) that this
// process may read; false for anything else, a missing file included.
bool isReadableRegularFile(const std::string& path);

}  // namespace qx
