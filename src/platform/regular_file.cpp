/*
 * Judges a path by system queries, without opening it.
 */
#include "platform/regular_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace qx {

bool isReadableRegularFile(const std::string& path) {
  struct stat info {};
  // access checks the real user ID, not the effective one.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

}  // namespace qx
