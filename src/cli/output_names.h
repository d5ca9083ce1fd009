// The names of the files a command-line run reads and writes: as the
// program's files name them, and numbered for each puzzle of a set.
#pragma once

#include <string>
#include <string_view>

namespace qx {

// A path as the program's files name it: code page 437, "\" between
// directories. Throws PlatformError (bad file name) for a path with a
// character the code page lacks.
std::string programFileName(std::string_view path);

// The SVG of the answer key beside an SVG page: the name without ".svg",
// then "-key.svg".
std::string keySvgName(const std::string& svgPath);

// The file of puzzle `number` of a set: "-number" before the name's
// extension ("pets.svg" gives "pets-2.svg"), or after a name without one.
std::string numberedName(const std::string& path, int number);

}  // namespace qx
