/*
 * Locates a program through /proc/self/exe and swaps it in with execv, turning failures into
 * PlatformError.
 */
#include "platform/program_image.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/error_numbers.h"
#include "platform/failure.h"

namespace qx {

std::string programBeside(const std::string& name) {
  std::error_code failed;
  // The kernel's link holds the full path, whatever argv[0] or PATH says.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) throw PlatformError{err::FileNotFound};
  return (self.parent_path() / name).string();
}

void runInstead(const std::string& path, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The casts only suit execv's signature; it leaves the strings unchanged.
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::fflush(nullptr);  // what was written goes out before the other program writes
  ::execv(path.c_str(), argv.data());
  // Reached only when execv fails, with errno telling why.
  throwErrno(err::DeviceUnavailable);
}

}  // namespace qx
