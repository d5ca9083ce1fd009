// The values of the command line's options, checked: pure functions of the
// text typed, each giving nothing when the text is not acceptable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "export/renderers.h"

namespace qx {

inline constexpr int kLeastFill = 1, kMostFill = 999;
inline constexpr uint32_t kMostSeed = UINT32_MAX;
inline constexpr int kMostTries = 10000;

// Decimal digits only (no sign, no blanks), from `least` to `most`.
std::optional<uint64_t> wholeNumber(std::string_view text, uint64_t least, uint64_t most);

// "a4" or "letter", in any letter case.
std::optional<Paper> paperNamed(std::string_view text);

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
