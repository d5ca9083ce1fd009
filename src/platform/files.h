// Files, directories and the printer device, as the program sees them:
// DOS-style names ("\" between directories, case-insensitive finding,
// drive prefixes refused), whole-file reads and atomic whole-file writes,
// alone or several together.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/failure.h"

namespace qx {

// Lines of the program's files and of the printer output end in CR LF.
inline constexpr char kCR = 13;
inline constexpr char kLF = 10;
inline const std::string kLineEnd{kCR, kLF};

struct DirectoryEntry {
  std::string name;  // in code page 437 (characters it lacks as "?")
  bool isDirectory = false;
  uint64_t size = 0;
  int64_t modified = 0;  // local wall-clock time, as seconds since the epoch
};

// One file of a set written together.
struct WholeFile {
  std::string name;
  std::string bytes;
};

// A set written together failed at this file (its place in the set).
struct FileSetFailure : PlatformError {
  size_t file = 0;
};

class Files {
 public:
  virtual ~Files() = default;
  // The whole content of the named regular file, never waiting for a
  // writer: anything else (a pipe, a device, a directory) is error 75, and
  // a file longer than mostBytes error 7. Throws PlatformError.
  virtual std::string readAll(const std::string& name, uint64_t mostBytes) = 0;
  // Replaces the content of every named file, all of them or none: each is
  // written to a temporary file first, and only once every one is written
  // are they put in place. A failure leaves every old file as it was and
  // adds no file. Throws FileSetFailure.
  virtual void writeAllTogether(const std::vector<WholeFile>& files) = 0;
  // Replaces the named file's content as a whole: a failure leaves the old
  // file as it was. Throws PlatformError.
  void writeAll(const std::string& name, const std::string& bytes) { writeAllTogether({{name, bytes}}); }
  // The length of the named regular file, found without needing to write
  // to it (0 for a missing file, which is created empty where the
  // directory allows it). Throws PlatformError, 75 for what is not a
  // regular file.
  virtual uint64_t lengthCreating(const std::string& name) = 0;
  // The entries matching a mask pattern such as "*.PUZ" or "WORDS\*.*"
  // (empty: every entry). Throws PlatformError.
  virtual std::vector<DirectoryEntry> list(const std::string& pattern) = 0;
  // Closes every file and device left open (printer output included).
  virtual void closeAll() = 0;
};

// The printer device of one printed copy.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Begins a copy on the named device ("LPT1:", or a file name).
  virtual void open(const std::string& device) = 0;
  virtual void send(const std::string& bytes) = 0;
  // Ends the copy; a spooled copy is handed over here.
  virtual void close() = 0;
};

}  // namespace qx
