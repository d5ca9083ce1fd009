/*
 * Pins the text layout of a saved printer definition: six records, each written with CR LF after
 * it. Three functions are used together: formatPrinterDefinition writes, parsePrinterDefinition
 * reads, and unsavableField tells beforehand which field would not survive the trip. The last test
 * holds them to each other over generated values, so a changed rule has to be changed in all
 * three.
 */
#include "printing/printer_definition_file.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/error_number.h"

namespace qx {
namespace {

using namespace std::string_literals;

// The size is 17 + 2 for the name, 5 + 2 for LPT1:, three times 1 + 2 for the one-byte codes and 2
// for the empty sixth record: 37.
const std::string kDefaultsFile = "Okidata microline\r\nLPT1:\r\n\x1e\r\n\x1c\r\n\x1f\r\n\r\n";

PrinterDefinitionRecord record(const std::array<std::string, 6>& f) {
  return {f[0], f[1], f[2], f[3], f[4], f[5]};
}

TEST(PrinterDefinitionFile, DefaultsMakeTheThirtySevenByteFile) {
  std::string bytes = formatPrinterDefinition(DefaultPrinterDefinition());
  EXPECT_EQ(bytes, kDefaultsFile);
  EXPECT_EQ(bytes.size(), 37u);
  EXPECT_EQ(parsePrinterDefinition(kDefaultsFile), DefaultPrinterDefinition());
}

TEST(PrinterDefinitionFile, RecordRules) {
  struct Case {
    const char* what;
    std::string bytes;
    PrinterDefinitionRecord expected;
  };
  const std::string fiveMore = "b\r\nc\r\nd\r\ne\r\nf\r\n";
  // A CR ends a record unless the byte before it, within the same record, is LF; one LF after the
  // ending CR is swallowed. So in "a\n\r\nb" nothing ends the record and g becomes the sixth. The
  // case with a zero byte needs the s suffix, because a plain literal converted to std::string
  // stops at the zero.
  const std::vector<Case> cases = {
      {"six empty lines", "\r\n\r\n\r\n\r\n\r\n\r\n", record({"", "", "", "", "", ""})},
      {"lines after the sixth are ignored", "a\r\n" + fiveMore + "g\r\nh\r\n",
       record({"a", "b", "c", "d", "e", "f"})},
      {"a CR right after a LF is data", "a\n\rz\r\n" + fiveMore, record({"a\n\rz", "b", "c", "d", "e", "f"})},
      {"a LF elsewhere is data", "\na\nz\r\n" + fiveMore, record({"\na\nz", "b", "c", "d", "e", "f"})},
      {"a record ending in LF runs on into the next line", "a\n\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n",
       record({"a\n\r\nb", "c", "d", "e", "f", "g"})},
      {"bytes 0 are dropped", "a\0z\r\n"s + fiveMore, record({"az", "b", "c", "d", "e", "f"})},
      {"a CR without LF still ends the record", "a\rb\r\nc\r\nd\r\ne\r\nf\r\n",
       record({"a", "b", "c", "d", "e", "f"})},
      {"the end of the file ends the last record", "a\r\nb\r\nc\r\nd\r\ne\r\nf",
       record({"a", "b", "c", "d", "e", "f"})},
      {"codes are raw bytes", "n\r\nd\r\n\x1b\x40\x07\r\n\xff\r\n\r\n\x14\r\n",
       record({"n", "d", "\x1b\x40\x07", "\xff", "", "\x14"})},
  };
  for (const Case& c : cases) EXPECT_EQ(parsePrinterDefinition(c.bytes), c.expected) << c.what;
}

TEST(PrinterDefinitionFile, FewerThanSixRecordsIsInputPastEnd) {
  // These inputs hold zero, five and five records: a CR LF at the very end closes the fifth record
  // and does not open an empty sixth.
  for (const std::string& bytes : {""s, "a\r\nb\r\nc\r\nd\r\ne\r\n"s, "\r\n\r\n\r\n\r\n\r\n"s}) {
    EXPECT_EQ(test::errorNumberOf([&] { parsePrinterDefinition(bytes); }), err::InputPastEnd)
        << bytes.size() << " bytes";
  }
}

TEST(PrinterDefinitionFile, UnsavableFieldNamesTheFirstFieldThatWouldChange) {
  struct Case {
    int field;
    std::string value;
    int expected;
  };
  // Fields count from 1, and 0 means the record can be saved. A final LF fails because the CR
  // written after it would be read as data. LF CR passes: its own CR is data, and the written CR,
  // now preceded by a CR, ends the record.
  const std::vector<Case> cases = {
      {1, "a\0b"s, 1}, {2, "\r", 2},     {3, "a\rb", 3},  {4, "\n", 4}, {5, "a\n", 5},
      {6, "\n\r", 0},  {6, "a\n\rb", 0}, {3, "\x1b@", 0}, {3, "", 0},
  };
  for (const Case& c : cases) {
    std::array<std::string, 6> fields = {"n", "d", "", "", "", ""};
    fields[c.field - 1] = c.value;
    EXPECT_EQ(unsavableField(record(fields)), c.expected)
        << "field " << c.field << " size " << c.value.size();
  }
  EXPECT_STREQ(printerFieldName(3), "10 Characters per Inch");
  EXPECT_STREQ(printerFieldName(6), "Double Wide Off");
  for (int outside : {0, 7, -1})
    EXPECT_EQ(test::errorNumberOf([&] { printerFieldName(outside); }), err::SubscriptOutOfRange) << outside;
}

// Every field over the bytes that matter (0, LF, CR and one other), up to
// four long, in every position: the save accepts it exactly when the file
// loads back equal.
TEST(PrinterDefinitionFile, SavableExactlyWhenItLoadsBackEqual) {
  const char alphabet[] = {0, 10, 13, 'a'};
  std::vector<std::string> values = {""};
  for (size_t begin = 0, length = 1; length <= 4; ++length) {
    // The end is fixed before the inner loop appends, so begin to end covers just the strings of
    // the previous length. The sizes add up to 1 + 4 + 16 + 64 + 256 = 341.
    size_t end = values.size();
    for (size_t i = begin; i < end; ++i)
      for (char c : alphabet) values.push_back(values[i] + c);
    begin = end;
  }
  ASSERT_EQ(values.size(), 341u);
  for (int field = 0; field < 6; ++field) {
    for (const std::string& value : values) {
      std::array<std::string, 6> fields = {"Okidata microline", "LPT1:", "\x1e", "\x1c", "\x1f", ""};
      fields[field] = value;
      PrinterDefinitionRecord d = record(fields);
      bool loadsBackEqual = false;
      try {
        loadsBackEqual = parsePrinterDefinition(formatPrinterDefinition(d)) == d;
      } catch (const PlatformError& e) {
        EXPECT_EQ(e.code, err::InputPastEnd);  // the fields ran together into fewer than six
      }
      bool savable = unsavableField(d) == 0;
      EXPECT_EQ(savable, loadsBackEqual) << "field " << field + 1 << " value of size " << value.size();
    }
  }
}

}  // namespace
}  // namespace qx
