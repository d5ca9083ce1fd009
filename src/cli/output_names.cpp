/*
 * Plain string work on paths that opens no file: one function puts a path into the program's own
 * form, the other two derive a neighbouring file's name and keep the directory as given.
 */
#include "cli/output_names.h"

#include <algorithm>
#include <optional>

#include "platform/cp437.h"
#include "platform/failure.h"
#include "state/text.h"

namespace qx {

std::string programFileName(std::string_view path) {
  // A character the code page lacks would name another file ("?" in its place).
  std::optional<std::string> exact = utf8ToCp437Exactly(path);
  if (!exact) throw PlatformError{err::BadFileName};
  std::string name = std::move(*exact);
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}

std::string keySvgName(const std::string& svgPath) {
  const std::string suffix = ".svg";
  // The size test comes first because the subtraction would wrap for a path under four characters.
  const bool hasSuffix = svgPath.size() >= suffix.size() &&
                         upperCased(svgPath.substr(svgPath.size() - suffix.size())) == upperCased(suffix);
  return (hasSuffix ? svgPath.substr(0, svgPath.size() - suffix.size()) : svgPath) + "-key.svg";
}

std::string numberedName(const std::string& path, int number) {
  const size_t name = path.find_last_of("/\\") + 1;  // 0 without a directory
  size_t dot = path.rfind('.');
  // A dot in a directory's name is no extension either: "a.b/pets" has name 4 and dot 1, so number
  // 2 gives "a.b/pets-2".
  if (dot == std::string::npos || dot <= name) dot = path.size();  // ".hidden" has no extension
  return path.substr(0, dot) + "-" + std::to_string(number) + path.substr(dot);
}

}  // namespace qx
