// The file name resolver on arbitrary names, over a small directory tree
// held in memory so that fuzzing touches no disk. Checked:
// - an empty name, one holding "/" or a byte 0, and one with a drive prefix
//   are refused; every refusal carries one of the resolver's numbers;
// - a resolved path has exactly the parts that the name's "\" parts give,
//   each the typed part in some letter case (so nothing in the name reaches
//   the host as a separator), absolute exactly when the name is;
// - every part before the last exists; a part that exists as typed is
//   taken as typed, and a last part that exists in no case is kept as typed.
#include <cerrno>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/cp437.h"
#include "platform/dos_names.h"
#include "platform/failure.h"
#include "platform/mask_match.h"
#include "platform/os_calls.h"

namespace {

using qx::fuzz::require;

constexpr char kCurrentDir[] = "/home/user";
// A directory whose entries cannot be looked at.
constexpr char kLockedDir[] = "/locked";

// Host paths (absolute, UTF-8 or any bytes) and whether each is a directory.
const std::map<std::string, bool> kTree = {
    {"/", true},
    {"/tmp", true},
    {"/tmp/Cats.puz", false},
    {"/tmp/cats.PUZ", false},
    {"/tmp/PUZZLE.TXT", false},
    {"/tmp/\xC3\x84rger.puz", false},  // "Ärger.puz"
    {"/tmp/\xE6\x97\xA5.puz", false},  // a character the code page lacks
    {"/tmp/\xFF.puz", false},          // not UTF-8 at all
    {"/tmp/Sub", true},
    {"/tmp/Sub/deep.puz", false},
    {"/tmp/SUB", false},
    {"/home", true},
    {"/home/user", true},
    {"/home/user/words.puz", false},
    {"/home/user/Notes", true},
    {"/home/user/Notes/a.txt", false},
    {"/locked", true},
    {"/locked/secret", false},
    {"/dev", true},
    {"/dev/full", false},
};

// The canonical absolute path, walking "." and ".." as the kernel does
// (each step must pass through a directory); errno on failure.
bool canonical(const std::string& path, std::string& out) {
  std::string at = path.empty() || path[0] != '/' ? kCurrentDir : "/";
  size_t i = 0;
  while (i <= path.size()) {
    size_t end = path.find('/', i);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(i, end - i);
    i = end + 1;
    if (part.empty()) continue;
    const auto node = kTree.find(at);
    if (node == kTree.end() || !node->second) {
      errno = node == kTree.end() ? ENOENT : ENOTDIR;
      return false;
    }
    if (at == kLockedDir) {
      errno = EACCES;
      return false;
    }
    if (part == ".") continue;
    if (part == "..") {
      at = at == "/" ? "/" : at.substr(0, std::max<size_t>(1, at.rfind('/')));
      continue;
    }
    at = at == "/" ? "/" + part : at + "/" + part;
  }
  if (!kTree.count(at)) {
    errno = ENOENT;
    return false;
  }
  out = at;
  return true;
}

class TreeCalls : public qx::OsCalls {
 public:
  int stat(const std::string& path, struct stat& info) override { return lstat(path, info); }
  int lstat(const std::string& path, struct stat& info) override {
    std::string at;
    if (!canonical(path, at)) return -1;
    info = {};
    info.st_mode = kTree.at(at) ? S_IFDIR | 0755 : S_IFREG | 0644;
    return 0;
  }
  int readDirectory(const std::string& path, std::vector<std::string>& names) override {
    std::string at;
    if (!canonical(path, at)) return -1;
    if (!kTree.at(at)) {
      errno = ENOTDIR;
      return -1;
    }
    if (at == kLockedDir) {
      errno = EACCES;
      return -1;
    }
    names = {".", ".."};
    const std::string prefix = at == "/" ? "/" : at + "/";
    for (const auto& [entry, isDir] : kTree) {
      if (entry.size() > prefix.size() && entry.compare(0, prefix.size(), prefix) == 0 &&
          entry.find('/', prefix.size()) == std::string::npos)
        names.push_back(entry.substr(prefix.size()));
    }
    return 0;
  }
};

bool exists(const std::string& path) {
  std::string at;
  return canonical(path, at);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t cut = text.find(separator);
    parts.push_back(text.substr(0, cut));
    if (cut == std::string_view::npos) return parts;
    text.remove_prefix(cut + 1);
  }
}

std::string upperOf(std::string_view text) {
  std::string upper;
  for (char c : text) upper += qx::dosUpper(c);
  return upper;
}

bool isResolverError(int code) {
  return code == qx::err::BadFileName || code == qx::err::DeviceUnavailable ||
         code == qx::err::PathNotFound || code == qx::err::PermissionDenied;
}

void checkResolved(std::string_view name, const std::string& path) {
  const bool absolute = name.front() == '\\';
  require(absolute == (path.front() == '/'), "absolute exactly when the name is");
  std::vector<std::string_view> typed = split(absolute ? name.substr(1) : name, '\\');
  if (typed.back().empty()) typed.pop_back();  // a closing "\"
  std::vector<std::string_view> host;
  if (path != "/") host = split(absolute ? std::string_view(path).substr(1) : path, '/');
  require(host.size() == typed.size(), "the path has the parts the name gives");

  std::string at = absolute ? "/" : "";
  for (size_t i = 0; i < typed.size(); ++i) {
    const bool last = i + 1 == typed.size();
    const std::string asTyped = qx::cp437ToUtf8(typed[i]);
    require(!host[i].empty(), "no empty part");
    if (typed[i] == "." || typed[i] == "..") {
      require(host[i] == typed[i], "\".\" and \"..\" are kept");
    } else {
      require(upperOf(qx::utf8ToCp437(host[i])) == upperOf(typed[i]),
              "each part is the typed one in some case");
      const std::string here = qx::joinHostPath(at, asTyped);
      if (exists(here)) require(host[i] == asTyped, "a part that exists as typed is taken as typed");
      if (!last) require(exists(qx::joinHostPath(at, std::string(host[i]))), "a directory part exists");
      if (last && !exists(qx::joinHostPath(at, std::string(host[i]))))
        require(host[i] == asTyped, "a new last part is kept as typed");
    }
    at = qx::joinHostPath(at, std::string(host[i]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name = qx::fuzz::bytesOf(data, size);
  TreeCalls os;
  std::string path;
  try {
    path = qx::resolveDosName(os, name);
  } catch (const qx::PlatformError& e) {
    require(isResolverError(e.code), "a refusal carries a resolver error number");
    return 0;
  }
  require(!name.empty() && name.find('/') == std::string::npos && name.find('\0') == std::string::npos,
          "an empty name, a \"/\" or a byte 0 is refused");
  const bool drivePrefix = name.size() >= 2 && name[1] == ':' &&
                           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  require(!drivePrefix, "a name with a drive prefix is refused");
  checkResolved(name, path);
  return 0;
}
