/*
 * Pins how file names are derived from a given path: programFileName converts separators and
 * characters and throws on what it cannot convert, while keySvgName and numberedName insert a
 * suffix before the extension.
 */
#include "cli/output_names.h"

#include <gtest/gtest.h>

#include "platform/failure.h"

namespace qx {
namespace {

TEST(OutputNames, PathsBecomeProgramNamesAndKeySvgNames) {
  EXPECT_EQ(programFileName("out/sheets/cats.puz"), "out\\sheets\\cats.puz");
  EXPECT_EQ(programFileName("/tmp/x.pdf"), "\\tmp\\x.pdf");
  EXPECT_EQ(programFileName("caf\xC3\xA9.puz"), "caf\x82.puz");      // code page 437
  EXPECT_THROW(programFileName("\xE6\x97\xA5.puz"), PlatformError);  // not in the code page: never "?.puz"
  EXPECT_THROW(programFileName("caf\xC3.puz"), PlatformError);       // not UTF-8
  EXPECT_EQ(keySvgName("out/cats.svg"), "out/cats-key.svg");
  // The key's extension comes out in lower case here, whereas numberedName keeps .PUZ as given.
  EXPECT_EQ(keySvgName("CATS.SVG"), "CATS-key.svg");
  EXPECT_EQ(keySvgName("cats"), "cats-key.svg");
}

TEST(OutputNames, EachPuzzleOfASetHasANumberedName) {
  struct Case {
    const char* path;
    int number;
    const char* named;
  };
  // The number goes before the last dot of the final path component, unless that dot begins the
  // component, as in .hidden.
  const Case cases[] = {
      {"pets.svg", 2, "pets-2.svg"},
      {"out/pets.sheet.txt", 10, "out/pets.sheet-10.txt"},
      {"pets", 1, "pets-1"},
      {"out.d/pets", 3, "out.d/pets-3"},
      {"out\\.hidden", 1, "out\\.hidden-1"},
      {"PETS.PUZ", 30, "PETS-30.PUZ"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberedName(c.path, c.number), c.named) << c.path;
}

}  // namespace
}  // namespace qx
