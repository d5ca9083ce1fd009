// Where the sheet's font files are found: the usual folders in their order,
// then fontconfig, else a failure naming the file.
#include "export/sheet_font_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/files_fixture.h"

namespace qx::test {
namespace {

class SheetFontFilesTest : public TempDirTest {
 protected:
  // Answers as fontconfig would, counting the questions.
  std::optional<std::string> fontconfigAnswer;
  std::vector<bool> asked;
  std::optional<std::string> ask(bool bold) {
    asked.push_back(bold);
    return fontconfigAnswer;
  }
  std::string find(bool bold, const std::vector<std::string>& folders) {
    return findSheetFont(bold, folders, [this](bool b) { return ask(b); });
  }
  std::string folder(const std::string& name) {
    std::filesystem::create_directory(dir() / name);
    return (dir() / name).string();
  }
};

TEST_F(SheetFontFilesTest, TheFirstFolderHoldingTheFileWinsAndFontconfigIsNotAsked) {
  const std::string empty = folder("empty"), regularOnly = folder("regular"), both = folder("both");
  // A folder of the name is not the file.
  std::filesystem::create_directory(dir() / "empty" / "DejaVuSans-Bold.ttf");
  put(dir() / "regular" / "DejaVuSans.ttf", "r");
  put(dir() / "both" / "DejaVuSans.ttf", "r");
  put(dir() / "both" / "DejaVuSans-Bold.ttf", "b");
  const std::vector<std::string> folders = {dir().string() + "/missing", empty, regularOnly, both};
  EXPECT_EQ(find(false, folders), regularOnly + "/DejaVuSans.ttf");
  EXPECT_EQ(find(true, folders), both + "/DejaVuSans-Bold.ttf");
  EXPECT_TRUE(asked.empty()) << "fontconfig asked although the folders hold the files";
}

TEST_F(SheetFontFilesTest, FontconfigIsAskedOnlyWhereNoFolderHoldsTheFile) {
  const std::string empty = folder("empty");
  fontconfigAnswer = "/elsewhere/DejaVuSans-Bold.ttf";
  EXPECT_EQ(find(true, {empty}), "/elsewhere/DejaVuSans-Bold.ttf");
  EXPECT_EQ(asked, std::vector<bool>{true});

  fontconfigAnswer.reset();
  for (const bool bold : {false, true}) {
    try {
      find(bold, {empty});
      ADD_FAILURE() << "found a font in an empty folder";
    } catch (const SheetFontMissing& m) {
      EXPECT_EQ(m.code, err::FileNotFound);
      EXPECT_EQ(m.path, bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    }
  }
}

// The test command installs the fonts, so fontconfig knows them; where the
// folders are wrong, this is what an installed program falls back on.
TEST(SheetFontFontconfig, MatchesDejaVuSansItselfInEachWeight) {
  for (const bool bold : {false, true}) {
    const std::optional<std::string> file = fontconfigSheetFont(bold);
    ASSERT_TRUE(file.has_value()) << (bold ? "bold" : "regular");
    EXPECT_EQ(std::filesystem::path(*file).filename(), sheetFontFileName(bold));
  }
}

}  // namespace
}  // namespace qx::test
