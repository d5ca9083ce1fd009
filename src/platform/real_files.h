// The program's files on the real disk, found by the program's name rules
// (dos_names.h), with atomic whole-file writes and a table of open files.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/os_calls.h"

namespace qx {

class RealFiles : public Files {
 public:
  explicit RealFiles(OsCalls& os = systemCalls());
  ~RealFiles() override;
  RealFiles(const RealFiles&) = delete;
  RealFiles& operator=(const RealFiles&) = delete;

  std::string readAll(const std::string& name, uint64_t mostBytes) override;
  // Each content goes to a hidden temporary file beside its target (".~qx",
  // the writer's process number, "-", eight hex digits, ".tmp"; those left
  // by writers that no longer run are removed first) and is flushed to
  // disk; once all are written, each is renamed over its target, which
  // keeps its permission bits (and owner, where allowed). A symbolic link
  // keeps pointing where it did: its final target is replaced. A target
  // that is not a regular file (a device, a pipe) is written in place,
  // after every temporary file and before any rename. Where no temporary
  // file may be made (a directory without write permission) the write
  // fails and the old files stay. The renames come last and are not
  // undone: should one fail after others (an I/O error, a target made a
  // directory meanwhile), the files renamed before it stay replaced.
  void writeAllTogether(const std::vector<WholeFile>& files) override;
  uint64_t lengthCreating(const std::string& name) override;
  // The pattern is a name mask with an optional directory part before its
  // last "\"; a mask without wildcards that names a directory lists that
  // directory. Hidden entries (names starting with ".", "." and ".." among
  // them) are left out. Sorted by name regardless of letter case.
  std::vector<DirectoryEntry> list(const std::string& pattern) override;
  void closeAll() override;

  // The table of open files: every file held open past one call is entered
  // here, so that closeAll reaches it. Entry numbers are never reused, so a
  // holder whose file was closed under it finds it gone rather than
  // reaching some other file.
  using FileId = uint64_t;
  FileId openFile(const std::string& hostPath, int flags, mode_t mode);
  // Opens a device, pipe or file to be written from its start. A pipe that
  // nobody reads is error 68 at once rather than a wait without end.
  FileId openForWriting(const std::string& hostPath);
  bool isOpen(FileId id) const;
  // Error 52 when the entry is no longer open. `written`, when given,
  // counts the bytes that went out, also when the write fails part-way.
  void writeTo(FileId id, std::string_view bytes, size_t* written = nullptr);
  // Closing an entry that is no longer open does nothing.
  void closeFile(FileId id);

  OsCalls& os() { return os_; }

 private:
  class Entry;
  FileId enter(int fd);
  void discard(FileId id) noexcept;
  int descriptorOf(FileId id) const;
  // A regular file opened for reading, with its status; anything else
  // (a directory, a pipe, a device) is error 75.
  FileId openForReading(const std::string& path, struct stat& info);
  struct Staged;
  Staged stage(const WholeFile& file);
  void writeInPlace(const std::string& path, const std::string& bytes);
  void writeTemporary(Staged& staged, const struct stat* old, const std::string& bytes);
  void putInPlace(Staged& staged);
  void removeTemporary(Staged& staged) noexcept;

  OsCalls& os_;
  std::map<FileId, int> open_;
  FileId nextId_ = 1;
};

}  // namespace qx
