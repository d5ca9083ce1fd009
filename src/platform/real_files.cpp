#include "platform/real_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <random>

#include "platform/cp437.h"
#include "platform/dos_names.h"
#include "platform/error_numbers.h"
#include "platform/failure.h"
#include "platform/mask_match.h"
#include "platform/pending_file.h"

namespace qx {
namespace {

constexpr int kMostLinksFollowed = 40;
constexpr int kTemporaryNameTries = 100;

// "" for a bare name, else everything up to and including the last "/".
std::string directoryOf(const std::string& path) {
  size_t cut = path.rfind('/');
  return cut == std::string::npos ? "" : path.substr(0, cut + 1);
}

// Where a write to the path lands: symbolic links followed to their final
// target, which need not exist yet.
std::string followLinks(OsCalls& os, std::string path) {
  for (int hops = 0; hops < kMostLinksFollowed; ++hops) {
    struct stat info;
    if (os.lstat(path, info) != 0) {
      if (errno == ENOENT) return path;
      throwErrno(err::PathFileAccessError);
    }
    if (!S_ISLNK(info.st_mode)) return path;
    // The system's links to an open pipe or device (/dev/stdout, /dev/fd/N)
    // name no path ("pipe:[N]"): such a file is written through the link.
    struct stat end;
    if (os.stat(path, end) == 0 && !S_ISREG(end.st_mode) && !S_ISDIR(end.st_mode)) return path;
    std::string target;
    if (os.readlink(path, target) != 0) throwErrno(err::PathFileAccessError);
    path = !target.empty() && target[0] == '/' ? target : directoryOf(path) + target;
  }
  throw PlatformError{err::PathFileAccessError};
}

// A temporary file carries the number of the process that writes it, so
// that a later save can tell the leftovers of a process that was killed
// from the file of a save still in progress.
constexpr char kTemporaryPrefix[] = ".~qx";
constexpr char kTemporarySuffix[] = ".tmp";

std::string temporaryNameBeside(const std::string& target) {
  static std::mt19937 draw{std::random_device{}()};
  char name[48];
  std::snprintf(name, sizeof name, "%s%ld-%08x%s", kTemporaryPrefix, static_cast<long>(getpid()),
                static_cast<unsigned>(draw()), kTemporarySuffix);
  return directoryOf(target) + name;
}

// The writer's process number in a temporary file's name; 0 for any other
// name.
pid_t writerOf(std::string_view name) {
  const std::string_view prefix = kTemporaryPrefix, suffix = kTemporarySuffix;
  if (name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
    return 0;
  name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > 9 || name.size() - dash - 1 != 8) return 0;
  pid_t pid = 0;
  for (char c : name.substr(0, dash)) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  for (char c : name.substr(dash + 1))
    if (!std::isxdigit(static_cast<unsigned char>(c))) return 0;
  return pid;
}

// Removes the temporary files left in the directory by writers that no
// longer run (killed in the middle of a save). A writer that still runs,
// or whose state cannot be learnt, keeps its file. Best effort: nothing
// here fails the save.
void removeLeftoverTemporaries(OsCalls& os, const std::string& directory) {
  std::vector<std::string> names;
  if (os.readDirectory(directory.empty() ? "." : directory, names) != 0) return;
  for (const std::string& name : names) {
    const pid_t writer = writerOf(name);
    if (writer > 0 && !os.processRuns(writer)) os.unlink(directory + name);
  }
}

}  // namespace

// One open entry for the length of a call: closed, errors ignored, when the
// call unwinds; close() reports a failed close.
class RealFiles::Entry {
 public:
  Entry(RealFiles& files, FileId id) : files_(files), id_(id) {}
  ~Entry() { files_.discard(id_); }
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  int fd() const { return files_.descriptorOf(id_); }
  FileId id() const { return id_; }
  void close() { files_.closeFile(id_); }
  // The entry stays open past the call, for a caller that owns it.
  void keep() { id_ = 0; }

 private:
  RealFiles& files_;
  FileId id_;
};

RealFiles::RealFiles(OsCalls& os) : os_(os) {}

RealFiles::~RealFiles() { closeAll(); }

RealFiles::FileId RealFiles::openFile(const std::string& hostPath, int flags, mode_t mode) {
  int fd = os_.open(hostPath, flags, mode);
  if (fd < 0) throwErrno(err::PathFileAccessError);
  return enter(fd);
}

RealFiles::FileId RealFiles::openForWriting(const std::string& hostPath) {
  const FileId id = openFile(hostPath, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK, 0666);
  // Only the open must not wait for a reader; the writes wait as before.
  const int fd = descriptorOf(id);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int cause = errno;
    closeFile(id);
    errno = cause;
    throwErrno(err::PathFileAccessError);
  }
  return id;
}

RealFiles::FileId RealFiles::enter(int fd) {
  open_[nextId_] = fd;
  return nextId_++;
}

bool RealFiles::isOpen(FileId id) const { return open_.count(id) != 0; }

int RealFiles::descriptorOf(FileId id) const {
  auto found = open_.find(id);
  if (found == open_.end()) throw PlatformError{err::BadFileNameOrNumber};
  return found->second;
}

void RealFiles::writeTo(FileId id, std::string_view bytes, size_t* written) {
  if (!writeFully(os_, descriptorOf(id), bytes, written)) throwErrno(err::PathFileAccessError);
}

void RealFiles::closeFile(FileId id) {
  auto found = open_.find(id);
  if (found == open_.end()) return;
  int fd = found->second;
  open_.erase(found);
  if (os_.close(fd) != 0) throwErrno(err::PathFileAccessError);
}

void RealFiles::discard(FileId id) noexcept {
  auto found = open_.find(id);
  if (found == open_.end()) return;
  os_.close(found->second);
  open_.erase(found);
}

void RealFiles::closeAll() {
  for (const auto& [id, fd] : open_) os_.close(fd);
  open_.clear();
}

RealFiles::FileId RealFiles::openForReading(const std::string& path, struct stat& info) {
  // Without waiting for a writer: a pipe would otherwise hold the program
  // for good.
  Entry file(*this, openFile(path, O_RDONLY | O_NONBLOCK, 0));
  if (os_.fstat(file.fd(), info) != 0) throwErrno(err::PathFileAccessError);
  if (!S_ISREG(info.st_mode)) throw PlatformError{err::PathFileAccessError};
  const FileId id = file.id();
  file.keep();
  return id;
}

std::string RealFiles::readAll(const std::string& name, uint64_t mostBytes) {
  struct stat info;
  Entry file(*this, openForReading(resolveDosName(os_, name), info));
  if (static_cast<uint64_t>(info.st_size) > mostBytes) throw PlatformError{err::OutOfMemory};
  std::string content;
  char chunk[65536];
  for (;;) {
    ssize_t n = os_.read(file.fd(), chunk, sizeof chunk);
    if (n < 0) throwErrno(err::PathFileAccessError);
    if (n == 0) break;
    // Also a file that grows while it is read stays within the bound.
    if (content.size() + static_cast<size_t>(n) > mostBytes) throw PlatformError{err::OutOfMemory};
    content.append(chunk, static_cast<size_t>(n));
  }
  file.close();
  return content;
}

// One file of a set being written: its content in a temporary file beside
// the target until the set is put in place, or, for a target that is not a
// regular file, still to be written in place.
struct RealFiles::Staged {
  std::string target;
  std::string temporary;  // empty: written in place
  int pendingSlot = -1;

  // The temporary file is gone: renamed, removed, or never made.
  void forget() {
    dropPendingTemporaryFile(pendingSlot);
    temporary.clear();
    pendingSlot = -1;
  }
};

void RealFiles::writeAllTogether(const std::vector<WholeFile>& files) {
  std::vector<Staged> staged;
  staged.reserve(files.size());  // so that no temporary file is made and then lost to a failed push
  size_t at = 0;                 // the file being written
  try {
    for (; at < files.size(); ++at) staged.push_back(stage(files[at]));
    // Devices and pipes before any rename: their failure still leaves every
    // regular file as it was.
    for (at = 0; at < files.size(); ++at)
      if (staged[at].temporary.empty()) writeInPlace(staged[at].target, files[at].bytes);
    for (at = 0; at < files.size(); ++at) putInPlace(staged[at]);
  } catch (const PlatformError& e) {
    for (Staged& s : staged) removeTemporary(s);
    throw FileSetFailure{{e.code}, at};
  } catch (...) {
    for (Staged& s : staged) removeTemporary(s);
    throw;
  }
}

RealFiles::Staged RealFiles::stage(const WholeFile& file) {
  Staged staged;
  staged.target = followLinks(os_, resolveDosName(os_, file.name));
  struct stat old;
  bool exists = os_.stat(staged.target, old) == 0;
  if (!exists && errno != ENOENT) throwErrno(err::PathFileAccessError);
  if (exists && S_ISDIR(old.st_mode)) throw PlatformError{err::PathFileAccessError};
  // A regular file is never rewritten in place: a disk that fills up
  // half-way would leave neither the old content nor the new.
  if (!exists || S_ISREG(old.st_mode)) writeTemporary(staged, exists ? &old : nullptr, file.bytes);
  return staged;
}

void RealFiles::writeInPlace(const std::string& path, const std::string& bytes) {
  Entry file(*this, openForWriting(path));
  writeTo(file.id(), bytes);
  file.close();
}

void RealFiles::writeTemporary(Staged& staged, const struct stat* old, const std::string& bytes) {
  removeLeftoverTemporaries(os_, directoryOf(staged.target));
  int fd = -1;
  for (int tries = 1; fd < 0; ++tries) {
    staged.temporary = temporaryNameBeside(staged.target);
    // Named for removal before it exists, so that no signal can come
    // between its creation and its registration.
    staged.pendingSlot = addPendingTemporaryFile(staged.temporary.c_str());
    fd = os_.open(staged.temporary, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) break;
    const int failure = errno;
    staged.forget();
    if (failure != EEXIST || tries == kTemporaryNameTries) {
      errno = failure;
      throwErrno(err::PathFileAccessError);
    }
  }
  Entry file(*this, enter(fd));
  try {
    if (old) {
      // The owner first: changing it may clear the set-id bits. Only the
      // superuser may give a file away, so a failure here is expected.
      os_.fchown(fd, old->st_uid, old->st_gid);
      if (os_.fchmod(fd, old->st_mode & 07777) != 0) throwErrno(err::PathFileAccessError);
    }
    writeTo(file.id(), bytes);
    if (os_.fsync(fd) != 0) throwErrno(err::PathFileAccessError);
    file.close();
  } catch (...) {
    discard(file.id());
    removeTemporary(staged);
    throw;
  }
}

void RealFiles::putInPlace(Staged& staged) {
  if (staged.temporary.empty()) return;
  if (os_.rename(staged.temporary, staged.target) != 0) throwErrno(err::PathFileAccessError);
  staged.forget();
}

void RealFiles::removeTemporary(Staged& staged) noexcept {
  if (staged.temporary.empty()) return;
  os_.unlink(staged.temporary);
  staged.forget();
}

uint64_t RealFiles::lengthCreating(const std::string& name) {
  const std::string path = resolveDosName(os_, name);
  struct stat info;
  if (os_.stat(path, info) != 0 && errno == ENOENT) {
    // Made empty where the directory allows it; a directory the user may
    // not write to has no file either way, and that is no failure.
    const int fd = os_.open(path, O_WRONLY | O_CREAT, 0666);
    if (fd >= 0) {
      Entry made(*this, enter(fd));
      made.close();
    } else if (errno != EACCES && errno != EPERM && errno != EROFS) {
      throwErrno(err::PathFileAccessError);
    }
    return 0;
  }
  Entry file(*this, openForReading(path, info));
  file.close();
  return static_cast<uint64_t>(info.st_size);
}

std::vector<DirectoryEntry> RealFiles::list(const std::string& pattern) {
  if (hasDrivePrefix(pattern)) throw PlatformError{err::DeviceUnavailable};
  size_t cut = pattern.rfind('\\');
  std::string dirPart = cut == std::string::npos ? "" : pattern.substr(0, cut + 1);
  std::string mask = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
  // The directory part without its closing "\", unless it is the root.
  std::string dir = dirPart.empty()   ? "."
                    : dirPart == "\\" ? "/"
                                      : resolveDosName(os_, dirPart.substr(0, dirPart.size() - 1));
  if (!mask.empty() && mask.find_first_of(std::string_view("*?/\0", 4)) == std::string::npos) {
    std::string named = resolveDosName(os_, dirPart + mask);
    struct stat info;
    if (os_.stat(named, info) == 0 && S_ISDIR(info.st_mode)) {
      dir = named;
      mask.clear();
    }
  }

  std::vector<std::string> names;
  if (os_.readDirectory(dir, names) != 0) {
    if (errno == ENOENT) throw PlatformError{err::PathNotFound};  // the directory part names nothing
    throwErrno(err::PathFileAccessError);
  }
  std::vector<DirectoryEntry> entries;
  for (const std::string& host : names) {
    if (host.empty() || host[0] == '.') continue;
    DirectoryEntry entry;
    entry.name = utf8ToCp437(host);
    if (!maskMatches(mask, entry.name)) continue;
    struct stat info;
    std::string path = joinHostPath(dir, host);
    if (os_.stat(path, info) != 0 && os_.lstat(path, info) != 0) continue;  // gone meanwhile
    entry.isDirectory = S_ISDIR(info.st_mode);
    entry.size = S_ISREG(info.st_mode) ? static_cast<uint64_t>(info.st_size) : 0;
    std::tm local{};
    localtime_r(&info.st_mtime, &local);
    entry.modified = static_cast<int64_t>(info.st_mtime) + local.tm_gmtoff;
    entries.push_back(std::move(entry));
  }
  auto folded = [](const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), dosUpper);
    return upper;
  };
  std::sort(entries.begin(), entries.end(), [&](const DirectoryEntry& a, const DirectoryEntry& b) {
    std::string fa = folded(a.name), fb = folded(b.name);
    return fa != fb ? fa < fb : a.name < b.name;
  });
  return entries;
}

}  // namespace qx
