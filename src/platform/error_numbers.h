// System failures turned into the program's error numbers, in one place.
//
//   ENOENT                      53 file not found
//   ENOTDIR                     76 path not found (a directory part is missing
//                                  or is not a directory)
//   EACCES, EPERM, EROFS        70 permission denied
//   ENOSPC, EDQUOT, EFBIG       61 disk full
//   EMFILE, ENFILE              67 too many files
//   ENAMETOOLONG                64 bad file name
//   EIO                         57 device I/O error
//   ENXIO, ENODEV               68 device unavailable
//   EBADF                       52 bad file name or number
//   ENOMEM                       7 out of memory
//   ETIMEDOUT                   24 device timeout
//   EEXIST, EISDIR, ELOOP, ETXTBSY, EBUSY and every failure not listed:
//                               the caller's choice, 75 path/file access error
//                               for files, 57 device I/O error for devices.
#pragma once

namespace qx {

int errorNumberFor(int errnoValue, int unlisted);

// Throws PlatformError with the number for the current errno.
[[noreturn]] void throwErrno(int unlisted);

}  // namespace qx
