// The puzzle file reader on arbitrary bytes. A damaged file may only be
// refused with one of the reader's own error numbers; a file that loads is
// a fixed point after one write: written, read back and written again, it
// gives the same bytes.
#include "files/puzzle_file_format.h"
#include "fuzz_check.h"
#include "platform/failure.h"

namespace {

bool isReaderError(int code) {
  return code == qx::err::InputPastEnd || code == qx::err::IllegalFunctionCall || code == qx::err::Overflow ||
         code == qx::err::SubscriptOutOfRange;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::PuzzleFileRecord loaded;
  try {
    loaded = qx::readPuzzleFile(qx::fuzz::bytesOf(data, size));
  } catch (const qx::PlatformError& e) {
    qx::fuzz::require(isReaderError(e.code), "a damaged file is refused with a reader error number");
    return 0;
  }
  const std::string written = qx::writePuzzleFile(loaded);
  qx::PuzzleFileRecord again;
  try {
    again = qx::readPuzzleFile(written);
  } catch (const qx::PlatformError&) {
    qx::fuzz::require(false, "a written puzzle file reads back");
  }
  qx::fuzz::require(qx::writePuzzleFile(again) == written,
                    "a loaded file written twice gives the same bytes");
  return 0;
}
