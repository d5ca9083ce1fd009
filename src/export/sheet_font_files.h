// Where the sheet's font files, DejaVu Sans regular and bold, stand on this
// system: looked for in the folders where systems install them, and only
// where none holds them asked of fontconfig, whose start-up (reading its
// configuration and caches) costs more than drawing a sheet.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/failure.h"

namespace qx {

// The package that installs the sheet's fonts on Debian.
inline constexpr char kSheetFontPackage[] = "fonts-dejavu-core";

// A font file of the sheet that could not be loaded: missing (error 53) or
// not a font (error 75). The renderers cannot draw a sheet without it.
struct SheetFontFailure : PlatformError {
  std::string path;
};

// No file of the sheet's typeface in any of the folders, nor one that
// fontconfig knows (error 53). `path` is the file name looked for.
struct SheetFontMissing : SheetFontFailure {};

// The name of the regular or bold font file: DejaVuSans.ttf,
// DejaVuSans-Bold.ttf.
const char* sheetFontFileName(bool bold);

// The folders looked in, in their order: Debian's first.
const std::vector<std::string>& sheetFontFolders();

// The file of DejaVu Sans, regular or bold, that fontconfig matches, or
// none where its best match is another typeface.
std::optional<std::string> fontconfigSheetFont(bool bold);

// The regular or bold font file in the first of `folders` that holds it as
// a readable file; where none does, what `askFontconfig` answers. Throws
// SheetFontMissing.
std::string findSheetFont(bool bold, const std::vector<std::string>& folders,
                          const std::function<std::optional<std::string>(bool bold)>& askFontconfig);

// This system's font file, regular or bold, found at its first use and
// kept to the end of the process. A failure is not kept: a later call
// looks again. Throws SheetFontMissing.
const std::string& sheetFontFile(bool bold);

}  // namespace qx
