#include "platform/dos_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "files_fixture.h"
#include "platform/failure.h"
#include "support/error_number.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

class DosNames : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    put("cats.puz", "");
    put("Mixed.txt", "");
    put("mixed.TXT", "");
    fs::create_directory("Words");
    put("Words/List.txt", "");
    put("\xC3\x89T\xC3\xA9.txt", "");  // "ÉTé.txt"
    put("\xE2\x82\xAC.txt", "");       // "€.txt": no such character in CP437
  }
  std::string resolve(const std::string& name) { return resolveDosName(systemCalls(), name); }
  int failure(const std::string& name) {
    return test::errorNumberOf([&] { resolve(name); });
  }
};

TEST_F(DosNames, PartsFoundRegardlessOfCase) {
  const struct {
    std::string typed, host;
  } cases[] = {
      {"CATS.PUZ", "cats.puz"},
      {"cats.puz", "cats.puz"},
      {"NEW.PUZ", "NEW.PUZ"},  // a new file keeps the name as typed
      {"WORDS\\LIST.TXT", "Words/List.txt"},
      {"words\\NEW.TXT", "Words/NEW.TXT"},
      {".\\CATS.PUZ", "./cats.puz"},
      {"WORDS\\..\\CATS.PUZ", "Words/../cats.puz"},
      {"mixed.TXT", "mixed.TXT"},  // the exact match wins
      {"MIXED.TXT", "Mixed.txt"},  // else the first in byte order
      {"mixed.txt", "Mixed.txt"},
      {"\x82t\x90.TXT", "\xC3\x89T\xC3\xA9.txt"},  // CP437 letters fold too
      {"?.TXT", "?.TXT"},                          // a host character the code page lacks matches nothing
      {"ab:c", "ab:c"},                            // a colon past the second place is an ordinary character
  };
  for (const auto& c : cases) EXPECT_EQ(resolve(c.typed), c.host) << c.typed;
}

TEST_F(DosNames, LeadingBackslashStartsAtTheRoot) {
  std::string base = dir().filename();
  std::string typed = base;
  std::transform(typed.begin(), typed.end(), typed.begin(), ::toupper);
  EXPECT_EQ(resolve("\\TMP\\" + typed + "\\CATS.PUZ"), "/tmp/" + base + "/cats.puz");
  EXPECT_EQ(resolve("\\DEV\\FULL"), "/dev/full");
  EXPECT_EQ(resolve("\\"), "/");
}

TEST_F(DosNames, RefusedNames) {
  const struct {
    std::string typed;
    int code;
  } cases[] = {
      {"A:CATS.PUZ", err::DeviceUnavailable},
      {"c:\\WORDS\\LIST.TXT", err::DeviceUnavailable},
      {"NOPE\\LIST.TXT", err::PathNotFound},
      {"CATS.PUZ\\X", err::PathNotFound},  // a file is no directory
      {"", err::BadFileName},
      {"WORDS\\\\LIST.TXT", err::BadFileName},
      {"GOOD.PUZ\\", err::BadFileName},  // an empty last part, as any empty part
      {"WORDS\\", err::BadFileName},
      {"WORDS/LIST.TXT", err::BadFileName},
      {std::string("CA\0TS", 5), err::BadFileName},
      {std::string(300, 'X'), err::BadFileName},
  };
  for (const auto& c : cases) EXPECT_EQ(failure(c.typed), c.code) << c.typed;
  EXPECT_FALSE(fs::exists("NEW.PUZ"));  // resolving creates nothing
}

}  // namespace
}  // namespace qx
