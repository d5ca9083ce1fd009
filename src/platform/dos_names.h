// Program file names turned into host paths.
//
// A program name is code page 437 text with "\" between directories. It is
// absolute from the file system root when it starts with "\" (so
// "\TMP\PUZZLE.TXT" is /tmp/PUZZLE.TXT, or an existing /tmp/puzzle.txt) and
// relative to the current directory otherwise; "." and ".." parts mean what
// they always mean. Each part that does not exist as typed is matched
// against the directory's entries regardless of letter case; when several
// entries match, the first in byte order of their host names is taken (so
// "Cats.puz" before "cats.PUZ"). A last part that matches nothing is given
// as typed, so a new file is created with the name as typed.
//
// Refused, with an error number:
//   a drive prefix such as "A:" (a letter and a colon at the start)   68
//   an earlier part that matches nothing                              76
//   an empty name, an empty part ("A\\B"; a closing "\" too), a "/"
//   or a byte 0                                                       64
// (a "/" cannot be part of a host name, and taking it as a separator
// would let a name reach a place that its "\" parts do not say).
#pragma once

#include <string>
#include <string_view>

#include "platform/os_calls.h"

namespace qx {

bool hasDrivePrefix(std::string_view dosName);

// The host path (UTF-8) for a program name. Reads directories through os;
// changes nothing. Throws PlatformError.
std::string resolveDosName(OsCalls& os, std::string_view dosName);

// A host name inside a host directory ("" for the current one).
std::string joinHostPath(const std::string& dir, const std::string& name);

}  // namespace qx
