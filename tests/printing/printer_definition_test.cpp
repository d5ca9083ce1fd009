/*
 * Drives loading, showing, editing and saving of the printer definition through TestState, which
 * stands in for the files and the console. Keys are scripted before the call, because
 * LoadPrinterDefinition goes on into the screen and returns here once c is pressed. When the
 * script runs out, the next wait throws ScriptExhausted; tests use that to stop at a chosen moment
 * and look at the screen, the record and the file content.
 */
#include "printing/printer_definition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/printer_definition_file.h"
#include "support/test_state.h"

namespace qx {
namespace {

using test::ScriptExhausted;
using test::TestState;

const std::string kFile = "Qx_Grid.Prt";
const std::string kDefaultsFile = "Okidata microline\r\nLPT1:\r\n\x1e\r\n\x1c\r\n\x1f\r\n\r\n";
const std::string kCtrlB = "\x02";

const std::vector<std::string> kWarning = {
    "If you get an error at this point, you probably have an invalid",
    "printer definition file.",
    "",
    "Go back to DOS and;",
    "      ERASE QX_GRID.PRT <Enter>",
    "",
    "You will lose any printer definitions you have given however,",
    "you will make the program functional.",
};

TEST(LoadPrinterDefinition, MissingOrEmptyFileGivesTheDefaults) {
  for (bool emptyFileThere : {false, true}) {
    TestState t;
    if (emptyFileThere) t.files.content[kFile] = "";
    t.console.type("c");
    LoadPrinterDefinition(t.s);
    EXPECT_EQ(t.s.PrinterDefinition, DefaultPrinterDefinition()) << emptyFileThere;
    ASSERT_TRUE(t.files.content.count(kFile)) << "the existence test leaves an empty file";
    EXPECT_EQ(t.files.content[kFile], "");
  }
}

TEST(LoadPrinterDefinition, ReadsTheFileAndShowsIt) {
  TestState t;
  t.files.content[kFile] = "My printer\r\nOUT.TXT\r\n\x1b\x40\r\n\r\n\r\n\x14\r\nextra line\r\n";
  EXPECT_THROW(LoadPrinterDefinition(t.s), ScriptExhausted);
  EXPECT_EQ(t.s.PrinterDefinition.printerName, "My printer");
  EXPECT_EQ(t.s.PrinterDefinition.tenCpiCodes, "\x1b\x40");
  EXPECT_EQ(t.s.PrinterDefinition.doubleWideOffCodes, "\x14");
  EXPECT_EQ(t.console.text(5), "         Printer Name           :  My printer");
  // Codes show as decimal numbers, so the bytes 1b and 40 hex read 27 and 64, and an empty field
  // reads Null.
  EXPECT_EQ(t.console.text(7), "         10 Characters per Inch :  27  64");
  EXPECT_EQ(t.console.text(8), "         12 Characters per Inch :  Null");
}

TEST(LoadPrinterDefinition, SixEmptyLinesAreSixEmptyFields) {
  TestState t;
  t.files.content[kFile] = "\r\n\r\n\r\n\r\n\r\n\r\n";
  t.console.type("c");
  LoadPrinterDefinition(t.s);
  EXPECT_EQ(t.s.PrinterDefinition, PrinterDefinitionRecord{});
}

TEST(LoadPrinterDefinition, ShortFileIsErrorSixtyTwoUnderTheWarning) {
  TestState t;
  t.files.content[kFile] = "name\r\nLPT1:\r\n\x1e\r\n";
  t.console.type("r");  // Retry reads again and fails again
  EXPECT_THROW(LoadPrinterDefinition(t.s), ScriptExhausted);
  EXPECT_EQ(t.console.text(24), "ERROR - 62    Press <A> to Abort or <R> to Retry");
  for (size_t i = 0; i < kWarning.size(); ++i)
    EXPECT_EQ(t.console.text(1 + static_cast<int>(i)), kWarning[i]);
  // Row 5, column 7 is the E of ERASE after its six blanks: the command has colour 15 while the
  // lines around it stay at 7.
  EXPECT_EQ(t.console.cellAt(5, 7).fg, 15);
  EXPECT_EQ(t.console.cellAt(4, 1).fg, 7);
  EXPECT_EQ(t.console.cellAt(7, 1).fg, 7);
  // Only the typed r was served; the wait after the second failure found no key and threw.
  EXPECT_EQ(t.console.waitsServed(), 1);

  TestState aborting;
  aborting.files.content[kFile] = "name\r\n";
  aborting.console.type("RA");
  EXPECT_THROW(LoadPrinterDefinition(aborting.s), AbortToMenu);
  EXPECT_EQ(aborting.console.waitsServed(), 2);
}

TEST(SavePrinterDefinition, DefaultsWriteTheThirtySevenByteFile) {
  TestState t;
  // With no file there the defaults are loaded, s and S both save them, and c leaves the screen.
  t.console.type("sSc");  // saving twice writes the same file
  LoadPrinterDefinition(t.s);
  EXPECT_EQ(t.files.content[kFile], kDefaultsFile);
  EXPECT_EQ(t.files.content[kFile].size(), 37u);
}

TEST(SavePrinterDefinition, MoreThanSixLinesAreSavedAsSix) {
  TestState t;
  t.files.content[kFile] = kDefaultsFile + "seventh\r\n";
  // Only six records reach memory, so saving them drops the seventh line.
  t.console.type("sc");
  LoadPrinterDefinition(t.s);
  EXPECT_EQ(t.files.content[kFile], kDefaultsFile);
}

TEST(SavePrinterDefinition, CodesRoundTrip) {
  TestState t;
  // Edit field 4 to the three codes 27, 64, 7 and save.
  t.console.keys({"e", "4", "\x1b", "@", "\x07", kCtrlB, kCtrlB, "7", "s", "c"});
  LoadPrinterDefinition(t.s);
  // Field 4 is the fourth line, so its default \x1c is replaced and the other five lines stay.
  EXPECT_EQ(t.files.content[kFile], "Okidata microline\r\nLPT1:\r\n\x1e\r\n\x1b\x40\x07\r\n\x1f\r\n\r\n");

  t.console.type("c");
  LoadPrinterDefinition(t.s);
  EXPECT_EQ(t.s.PrinterDefinition.twelveCpiCodes, "\x1b\x40\x07");
}

TEST(SavePrinterDefinition, WriteFailureIsRetried) {
  TestState t;
  // Save is called without a load, so the test fills the record itself. One failure is queued: the
  // first try fails with DiskFull, R starts the second, and that one writes.
  t.s.PrinterDefinition = DefaultPrinterDefinition();
  t.files.failNext = {err::DiskFull};
  t.console.type("R");
  SavePrinterDefinition(t.s);
  EXPECT_EQ(t.files.content[kFile], kDefaultsFile);
}

TEST(SavePrinterDefinition, RefusesAFieldTheFileCannotKeep) {
  struct Case {
    std::string PrinterDefinitionRecord::*field;
    std::string value;
    std::string message;
  };
  // Each value breaks a different rule: a CR ends the record early, a zero byte is dropped on
  // reading, and a final LF makes the record run on into the next line. The zero is built with
  // std::string(1, '\0') because a plain literal would end there.
  const std::vector<Case> cases = {
      {&PrinterDefinitionRecord::tenCpiCodes, "\r",
       "10 Characters per Inch cannot be saved: it holds a code the file cannot keep"},
      {&PrinterDefinitionRecord::doubleWideOffCodes, std::string(1, '\0') + ";",
       "Double Wide Off cannot be saved: it holds a code the file cannot keep"},
      {&PrinterDefinitionRecord::doubleWideOnCodes, "\x1b\n",
       "Double Width Characters cannot be saved: it holds a code the file cannot keep"},
  };
  for (const Case& c : cases) {
    TestState t;
    t.files.content[kFile] = kDefaultsFile;
    t.s.PrinterDefinition = DefaultPrinterDefinition();
    t.s.PrinterDefinition.*c.field = c.value;
    EXPECT_THROW(SavePrinterDefinition(t.s), ScriptExhausted);  // waits for a key under the message
    EXPECT_EQ(t.console.text(19), c.message);
    EXPECT_EQ(t.files.content[kFile], kDefaultsFile) << "nothing is written";

    // With a key to dismiss the message the call returns normally, still without writing.
    t.console.type("x");
    SavePrinterDefinition(t.s);
    EXPECT_EQ(t.files.content[kFile], kDefaultsFile);
  }
}

TEST(SavePrinterDefinition, EnterIsKeptForThePrintRunButNotSaved) {
  TestState t;
  // 10 cpi gets Enter; then S is refused (a key dismisses the message); C prints with it.
  t.console.keys({"e", "3", key::Enter, kCtrlB, kCtrlB, "7", "s", "x", "c"});
  LoadPrinterDefinition(t.s);
  // Enter is stored as the byte CR, which can be kept in memory but would end the record in the
  // file. The empty content below is what the existence test during the load left behind.
  EXPECT_EQ(t.s.PrinterDefinition.tenCpiCodes, "\r");
  EXPECT_EQ(t.files.content[kFile], "");
}

}  // namespace
}  // namespace qx
