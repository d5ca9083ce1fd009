#include "platform/process_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/failure.h"
#include "support/error_number.h"
#include "support/standard_input.h"

namespace qx {
namespace {

// An input without end (a device of zeros, `yes` on a pipe) is refused once
// it passes the bound, not read until memory runs out.
TEST(SystemProcessIo, EndlessStandardInputEndsAtItsBoundWithError7) {
  test::StandardInputFrom endless("/dev/zero");
  SystemProcessIo io;
  EXPECT_EQ(test::errorNumberOf([&] { io.readStandardInput(1 << 20); }), err::OutOfMemory);
}

TEST(SystemProcessIo, StandardInputOfExactlyTheBoundIsReadWholeAndOneByteMoreIsNot) {
  char path[] = "/tmp/qx_input_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  const std::string bytes(100000, 'w');  // more than one read's worth
  std::ofstream(path, std::ios::binary) << bytes;
  SystemProcessIo io;
  {
    test::StandardInputFrom file(path);
    EXPECT_EQ(io.readStandardInput(bytes.size()), bytes);
  }
  {
    test::StandardInputFrom file(path);
    EXPECT_EQ(test::errorNumberOf([&] { io.readStandardInput(bytes.size() - 1); }), err::OutOfMemory);
  }
  unlink(path);
}

}  // namespace
}  // namespace qx
