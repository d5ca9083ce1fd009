/*
 * Sorts errno values into the program's error numbers through one switch, which the throwing form
 * shares.
 */
#include "platform/error_numbers.h"

#include <cerrno>

#include "platform/failure.h"

namespace qx {

int errorNumberFor(int errnoValue, int unlisted) {
  switch (errnoValue) {
    case ENOENT: return err::FileNotFound;
    case ENOTDIR: return err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    // A quota or file size limit counts as full even with disk space left.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return err::DiskFull;
    case EMFILE:
    case ENFILE: return err::TooManyFiles;
    case ENAMETOOLONG: return err::BadFileName;
    case EIO: return err::DeviceIoError;
    case ENXIO:
    case ENODEV: return err::DeviceUnavailable;
    case EBADF: return err::BadFileNameOrNumber;
    case ENOMEM: return err::OutOfMemory;
    case ETIMEDOUT: return err::DeviceTimeout;
    default: return unlisted;
  }
}

// errno is read only here, so a cleanup call made after the failure but before this could change
// the number thrown.
void throwErrno(int unlisted) { throw PlatformError{errorNumberFor(errno, unlisted)}; }

}  // namespace qx
