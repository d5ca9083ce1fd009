// Whether a readable regular file stands at a path.
#include "platform/regular_file.h"

#include <filesystem>

#include "files_fixture.h"

namespace qx::test {
namespace {

class RegularFileTest : public TempDirTest {};

TEST_F(RegularFileTest, OnlyAFileOrALinkToOneCounts) {
  put(dir() / "font.ttf", "x");
  std::filesystem::create_directory(dir() / "folder.ttf");
  std::filesystem::create_symlink(dir() / "font.ttf", dir() / "link.ttf");
  // A symbolic link may be made to a target that does not exist; gone.ttf is never created, so
  // this one leads nowhere.
  std::filesystem::create_symlink(dir() / "gone.ttf", dir() / "dangling.ttf");
  // The last name treats a regular file as a folder, so its lookup fails in another way than that
  // of missing.ttf.
  const struct {
    const char* name;
    bool counts;
  } cases[] = {{"font.ttf", true},      {"link.ttf", true},     {"folder.ttf", false},
               {"dangling.ttf", false}, {"missing.ttf", false}, {"font.ttf/inside", false}};
  for (const auto& c : cases) EXPECT_EQ(isReadableRegularFile((dir() / c.name).string()), c.counts) << c.name;
}

}  // namespace
}  // namespace qx::test
