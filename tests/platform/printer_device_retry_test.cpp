// Retry of a printed line that failed part-way on a printer file: the part
// that went out before the failure is not sent twice.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "files_fixture.h"
#include "platform/failure.h"
#include "platform/printer_device.h"
#include "support/error_number.h"

namespace qx {
namespace {

class PrinterDeviceRetryTest : public test::TempDirTest {
 protected:
  int failure(const std::string& bytes) {
    return test::errorNumberOf([&] { printer.send(bytes); });
  }

  test::FaultyCalls calls;
  RealFiles files{calls};
  PrinterDevice printer{files};
};

TEST_F(PrinterDeviceRetryTest, RetriedSendGoesOnWhereTheFailedOneStopped) {
  // Bytes on disk when the disk fills: none of the line, part of it.
  for (size_t room : {size_t{5}, size_t{8}}) {
    SCOPED_TRACE("room " + std::to_string(room));
    printer.open("OUT.TXT");
    calls.writeErrno = ENOSPC;
    calls.writeFailsAfter = room;
    printer.send("HELLO");
    EXPECT_EQ(failure("WORLD!"), err::DiskFull);
    EXPECT_EQ(failure("WORLD!"), err::DiskFull);  // still full: nothing more went out
    calls.writeErrno = 0;
    printer.send("WORLD!");  // the retry
    printer.send("WORLD!");  // the next line, which happens to be the same
    printer.close();
    EXPECT_EQ(get("OUT.TXT"), "HELLOWORLD!WORLD!");
    calls = test::FaultyCalls();
  }
}

TEST_F(PrinterDeviceRetryTest, NewCopyAfterAFailedSendStartsAfresh) {
  printer.open("OUT.TXT");
  calls.writeErrno = ENOSPC;
  calls.writeFailsAfter = 2;
  EXPECT_EQ(failure("ABCD"), err::DiskFull);
  calls.writeErrno = 0;
  printer.close();  // as after an Abort
  printer.open("OUT.TXT");
  printer.send("ABCD");
  printer.close();
  EXPECT_EQ(get("OUT.TXT"), "ABCD");
}

}  // namespace
}  // namespace qx
