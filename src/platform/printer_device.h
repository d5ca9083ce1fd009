// The printer device of a printed copy. "LPT1:", "LPT2:", "LPT3:" and "PRN"
// (any letter case, the colon optional) stand for the system print
// spooler's default destination: the copy is collected and handed whole,
// when it is closed, to "lp -o raw", started directly (no shell) with the
// copy as its input and its own output discarded. No lp to start is error
// 68, an lp that fails error 25, an lp that has neither taken the copy nor
// ended within kSpoolerTimeLimit is killed and error 24; closing again
// hands the whole copy over again. Any other device name is a file, found
// and named by the name rules (dos_names.h), created or emptied when the
// copy is opened; it is held in the files' open table, so closing all files
// closes it too.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/real_files.h"

namespace qx {

// How long a spooler may take to read the copy, and then to finish.
inline constexpr std::chrono::milliseconds kSpoolerTimeLimit{30000};

class PrinterDevice : public PrinterPort {
 public:
  explicit PrinterDevice(RealFiles& files, std::chrono::milliseconds spoolerTimeLimit = kSpoolerTimeLimit);

  void open(const std::string& device) override;
  void send(const std::string& bytes) override;
  void close() override;

  static bool isSpoolerName(std::string_view device);

 private:
  void handToSpooler();

  RealFiles& files_;
  std::chrono::milliseconds spoolerTimeLimit_;
  bool spooling_ = false;
  // A send to a file that failed part-way, and how much of it went out:
  // Retry sends the same bytes again, and that part must not go twice.
  struct Unfinished {
    bool pending = false;
    std::string bytes;
    size_t sent = 0;
  } unfinished_;
  std::string copy_;  // the spooled copy so far
  RealFiles::FileId file_ = 0;
};

}  // namespace qx
