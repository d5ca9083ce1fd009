#include "platform/printer_device.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "files_fixture.h"
#include "platform/failure.h"
#include "support/error_number.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// A stand-in "lp" first on PATH: each run appends its arguments to "args"
// and keeps its input as "copyN"; its exit status is given per run.
class PrinterDeviceTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    const char* path = std::getenv("PATH");
    previousPath_ = path ? path : "";
    fs::create_directory("bin");
    fs::create_directory("empty");
    setenv("PATH", (dir() / "bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", previousPath_.c_str(), 1);
    TempDirTest::TearDown();
  }
  // exitFirst: the status of the first run; later runs succeed. readInput:
  // whether the stand-in reads its input at all.
  void standInSpooler(int exitFirst, bool readInput = true) {
    std::string d = dir().string();
    put("bin/lp",
        "#!/bin/sh\nPATH=/usr/bin:/bin\n"
        "echo \"$*\" >> '" +
            d +
            "/args'\n"
            "n=$(wc -l < '" +
            d + "/args')\n" + (readInput ? "cat > '" + d + "/copy'$n\n" : "") + "[ $n -eq 1 ] && exit " +
            std::to_string(exitFirst) + "\nexit 0\n");
    fs::permissions("bin/lp", fs::perms::owner_all);
  }

  test::FaultyCalls calls;
  RealFiles files{calls};
  PrinterDevice printer{files};

 private:
  std::string previousPath_;
};

TEST_F(PrinterDeviceTest, SpoolerNames) {
  for (const char* name : {"LPT1:", "LPT2:", "LPT3:", "PRN", "lpt1", "Lpt3:", "prn:", "PRN:"})
    EXPECT_TRUE(PrinterDevice::isSpoolerName(name)) << name;
  for (const char* name : {"LPT4:", "LPT1::", "LPT1.TXT", "PRN.TXT", "", ":", "COM1:", " LPT1:"})
    EXPECT_FALSE(PrinterDevice::isSpoolerName(name)) << name;
}

TEST_F(PrinterDeviceTest, CopyIsHandedWholeToLpInRawMode) {
  standInSpooler(0);
  std::string first(
      "\x1B\x0F"
      "TITLE\r\n\0\xFF",
      11),
      second(100000, 'x');
  second += '\x0C';
  printer.open("LPT1:");
  printer.send(first);
  printer.send(second);
  EXPECT_FALSE(fs::exists("args"));  // nothing goes out before the copy is closed
  printer.close();
  EXPECT_EQ(get("args"), "-o raw\n");
  EXPECT_EQ(get("copy1"), first + second);
  printer.open("prn");  // the next copy starts empty
  printer.send("two");
  printer.close();
  EXPECT_EQ(get("copy2"), "two");
}

// The program ignores SIGXFSZ for itself, and may have been started with
// other signals ignored (nohup); the spooler gets the ordinary handling of
// each, so that lp is ended by them as it would be from a shell.
TEST_F(PrinterDeviceTest, SpoolerRunsWithNoneOfTheProgramsIgnoredSignals) {
  const std::string d = dir().string();
  put("bin/lp",
      "#!/bin/sh\nPATH=/usr/bin:/bin\ncat > /dev/null\nsed -n 's/^SigIgn:\\s*//p' /proc/$$/status > '" + d +
          "/ignored'\n");
  fs::permissions("bin/lp", fs::perms::owner_all);
  const int ignoredHere[] = {SIGXFSZ, SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP};
  struct sigaction previous[std::size(ignoredHere)];
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  for (size_t i = 0; i < std::size(ignoredHere); ++i) sigaction(ignoredHere[i], &ignore, &previous[i]);
  printer.open("LPT1:");
  printer.send("copy");
  printer.close();
  for (size_t i = 0; i < std::size(ignoredHere); ++i) sigaction(ignoredHere[i], &previous[i], nullptr);

  const unsigned long long ignoredThere = std::stoull(get("ignored"), nullptr, 16);
  for (int sig : ignoredHere)
    EXPECT_EQ(ignoredThere >> (sig - 1) & 1, 0u) << "signal " << sig << " stays ignored";
}

TEST_F(PrinterDeviceTest, FailingSpoolerIsDeviceFaultAndRetryResendsTheCopy) {
  standInSpooler(3);
  printer.open("LPT2");
  printer.send("whole copy");
  EXPECT_EQ(test::errorNumberOf([&] { printer.close(); }), err::DeviceFault);
  printer.close();  // the retry
  EXPECT_EQ(get("copy1"), "whole copy");
  EXPECT_EQ(get("copy2"), "whole copy");
}

TEST_F(PrinterDeviceTest, SpoolerThatStopsReadingIsDeviceFault) {
  standInSpooler(0, false);
  printer.open("LPT1:");
  printer.send(std::string(1 << 20, 'x'));  // more than a pipe holds
  EXPECT_EQ(test::errorNumberOf([&] { printer.close(); }), err::DeviceFault);
}

TEST_F(PrinterDeviceTest, SpoolerThatNeverEndsIsKilledAndTimesOut) {
  // The stand-in leaves its process number, takes the copy or not, and
  // then never ends. With a short limit the copy fails as a device timeout,
  // and the spooler is gone, not left running.
  for (bool reads : {true, false}) {
    SCOPED_TRACE(reads ? "takes the copy" : "takes nothing");
    const std::string d = dir().string();
    put("bin/lp", "#!/bin/sh\nPATH=/usr/bin:/bin\necho $$ > '" + d + "/pid'\n" +
                      (reads ? "cat > '" + d + "/copy'\n" : "") + "exec sleep 600\n");
    fs::permissions("bin/lp", fs::perms::owner_all);
    PrinterDevice impatient(files, std::chrono::milliseconds(300));
    impatient.open("LPT1:");
    impatient.send(std::string(reads ? 10 : 1 << 20, 'x'));  // more than a pipe holds
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(test::errorNumberOf([&] { impatient.close(); }), err::DeviceTimeout);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    const pid_t spooler = std::stoi(get("pid"));
    EXPECT_NE(::kill(spooler, 0), 0) << "the spooler still runs";
    EXPECT_EQ(errno, ESRCH);
    EXPECT_EQ(waitpid(spooler, nullptr, WNOHANG), -1) << "the spooler was not reaped";
    if (reads) {
      EXPECT_EQ(get("copy").size(), 10u);
    }
  }
  EXPECT_TRUE(calls.liveDescriptors.empty());
}

TEST_F(PrinterDeviceTest, NoSpoolerToStartIsDeviceUnavailable) {
  setenv("PATH", (dir() / "empty").c_str(), 1);
  printer.open("LPT1:");
  printer.send("x");
  EXPECT_EQ(test::errorNumberOf([&] { printer.close(); }), err::DeviceUnavailable);
}

TEST_F(PrinterDeviceTest, OtherNamesAreFilesEmptiedForEachCopy) {
  put("out.txt", "an older and longer copy");
  printer.open("OUT.TXT");
  printer.send("first ");
  printer.send("copy");
  printer.close();
  EXPECT_EQ(get("out.txt"), "first copy");
  printer.open("Out.Txt");
  printer.send("last");
  printer.close();
  EXPECT_EQ(get("out.txt"), "last");
  EXPECT_EQ(namesIn(dir()), (std::set<std::string>{"bin", "empty", "out.txt"}));
  EXPECT_TRUE(calls.liveDescriptors.empty());

  std::string base = dir().filename();
  printer.open("\\TMP\\" + base + "\\NEW.TXT");
  printer.close();
  EXPECT_TRUE(fs::is_regular_file("NEW.TXT"));
}

TEST_F(PrinterDeviceTest, FileDeviceFailuresGiveTheirNumbers) {
  printer.open("\\DEV\\FULL");
  EXPECT_EQ(test::errorNumberOf([&] { printer.send("x"); }), err::DiskFull);
  printer.close();
  EXPECT_EQ(test::errorNumberOf([&] { printer.open("A:OUT.TXT"); }), err::DeviceUnavailable);
  EXPECT_EQ(test::errorNumberOf([&] { printer.open("NOPE\\OUT.TXT"); }), err::PathNotFound);
  EXPECT_EQ(test::errorNumberOf([&] { printer.send("x"); }), err::BadFileNameOrNumber);  // nothing open
  // A pipe that nobody reads would hold the open for good.
  ASSERT_EQ(mkfifo("unread", 0600), 0);
  EXPECT_EQ(test::errorNumberOf([&] { printer.open("UNREAD"); }), err::DeviceUnavailable);
  EXPECT_TRUE(calls.liveDescriptors.empty());
}

TEST_F(PrinterDeviceTest, CloseAllClosesAnOpenPrinterFile) {
  printer.open("OUT.TXT");
  printer.send("part");
  EXPECT_EQ(calls.liveDescriptors.size(), 1u);
  files.closeAll();  // as after an Abort
  EXPECT_TRUE(calls.liveDescriptors.empty());
  EXPECT_EQ(test::errorNumberOf([&] { printer.send("more"); }), err::BadFileNameOrNumber);
  printer.close();
  EXPECT_EQ(get("OUT.TXT"), "part");
}

}  // namespace
}  // namespace qx
