#include "platform/dos_names.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/cp437.h"
#include "platform/error_numbers.h"
#include "platform/failure.h"
#include "platform/mask_match.h"

namespace qx {
namespace {

// Whether a host name spells the typed code page 437 part in another letter
// case. A host name with characters the code page lacks matches only as
// typed.
bool sameIgnoringCase(std::string_view typed, const std::string& hostName) {
  std::string asTyped = utf8ToCp437(hostName);
  if (asTyped.size() != typed.size() || cp437ToUtf8(asTyped) != hostName) return false;
  for (size_t i = 0; i < typed.size(); ++i)
    if (dosUpper(typed[i]) != dosUpper(asTyped[i])) return false;
  return true;
}

// The host name of one part inside the directory dir: as typed when it
// exists so, else the first entry in byte order that matches regardless of
// case; empty when nothing matches.
std::string findPart(OsCalls& os, const std::string& dir, std::string_view typed) {
  std::string host = cp437ToUtf8(typed);
  struct stat info;
  if (os.lstat(joinHostPath(dir, host), info) == 0) return host;
  if (errno != ENOENT) throwErrno(err::PathFileAccessError);
  std::vector<std::string> names;
  if (os.readDirectory(dir, names) != 0) return {};
  std::sort(names.begin(), names.end());
  for (const std::string& name : names)
    if (sameIgnoringCase(typed, name)) return name;
  return {};
}

}  // namespace

std::string joinHostPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

bool hasDrivePrefix(std::string_view dosName) {
  if (dosName.size() < 2 || dosName[1] != ':') return false;
  char letter = dosName[0];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

std::string resolveDosName(OsCalls& os, std::string_view dosName) {
  if (dosName.empty() || dosName.find('/') != std::string_view::npos ||
      dosName.find('\0') != std::string_view::npos)
    throw PlatformError{err::BadFileName};
  if (hasDrivePrefix(dosName)) throw PlatformError{err::DeviceUnavailable};

  bool absolute = dosName.front() == '\\';
  if (absolute) dosName.remove_prefix(1);
  std::vector<std::string_view> parts;
  for (;;) {
    size_t cut = dosName.find('\\');
    parts.push_back(dosName.substr(0, cut));
    if (cut == std::string_view::npos) break;
    dosName.remove_prefix(cut + 1);
  }

  // "\" alone is the root; any other empty part, a closing one too
  // ("GOOD.PUZ\"), names nothing.
  const bool root = absolute && parts.size() == 1 && parts[0].empty();
  if (!root && std::find(parts.begin(), parts.end(), std::string_view()) != parts.end())
    throw PlatformError{err::BadFileName};

  std::string path = absolute ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string_view part = parts[i];
    bool last = i + 1 == parts.size();
    if (part.empty()) break;  // "\" alone: the root
    std::string host;
    if (part == "." || part == "..") {
      host = std::string(part);
    } else {
      host = findPart(os, path.empty() ? "." : path, part);
      if (host.empty()) {
        if (!last) throw PlatformError{err::PathNotFound};
        host = cp437ToUtf8(part);
      }
    }
    path = joinHostPath(path, host);
  }
  return path.empty() ? "." : path;
}

}  // namespace qx
