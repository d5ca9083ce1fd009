/*
 * Turns a choice of regular or bold into the path of a DejaVu Sans file. The folder list is tried
 * in order first, and fontconfig answers only when no folder has the file; its answer counts only
 * if it is exactly the face asked for. The last function joins these steps and keeps each weight's
 * path in a static of its own, so asking for one weight never searches for the other.
 */
#include "export/sheet_font_files.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "platform/regular_file.h"

namespace qx {

const char* sheetFontFileName(bool bold) { return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }

const std::vector<std::string>& sheetFontFolders() {
  static const std::vector<std::string> folders = {
      "/usr/share/fonts/truetype/dejavu",        // Debian and Ubuntu (fonts-dejavu-core)
      "/usr/local/share/fonts/truetype/dejavu",  // the same, installed by hand
      "/usr/share/fonts/dejavu-sans-fonts",      // Fedora
      "/usr/share/fonts/dejavu",                 // Alpine
      "/usr/share/fonts/TTF",                    // Arch
      "/usr/share/fonts/truetype",               // openSUSE
      "/usr/local/share/fonts",
  };
  return folders;
}

std::optional<std::string> fontconfigSheetFont(bool bold) {
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, "DejaVu Sans", FC_WEIGHT, FcTypeInteger,
                     bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN,
                     FC_WIDTH, FcTypeInteger, FC_WIDTH_NORMAL, nullptr),
      FcPatternDestroy);
  // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
  // rules first and then the defaults for whatever is still unset.
  if (!wanted || !FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern)) return std::nullopt;
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
      FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
  if (!match || result != FcResultMatch) return std::nullopt;
  // The best match is some font whatever is installed: only DejaVu Sans
  // itself, in the weight, slant and width asked for, and a file's first
  // face, draws the sheet as it is laid out.
  bool family = false;
  FcChar8* name = nullptr;
  // A font may carry several family names, so each is compared until the index runs past the last.
  for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i)
    family = family || std::string(reinterpret_cast<const char*>(name)) == "DejaVu Sans";
  double weight = -1, width = -1;
  int slant = -1, index = -1;
  FcChar8* file = nullptr;
  if (!family || FcPatternGetDouble(match.get(), FC_WEIGHT, 0, &weight) != FcResultMatch ||
      FcPatternGetDouble(match.get(), FC_WIDTH, 0, &width) != FcResultMatch ||
      FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant) != FcResultMatch ||
      FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
    return std::nullopt;
  // Exact comparison, so a semibold face offered for bold is refused. The index must be 0 because
  // only the path is returned, and openFace opens face 0 of it.
  if (weight != (bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR) || width != FC_WIDTH_NORMAL ||
      slant != FC_SLANT_ROMAN || index != 0)
    return std::nullopt;
  // The string belongs to the match pattern, which is destroyed on return, so it is copied here.
  return std::string(reinterpret_cast<const char*>(file));
}

std::string findSheetFont(bool bold, const std::vector<std::string>& folders,
                          const std::function<std::optional<std::string>(bool bold)>& askFontconfig) {
  const std::string name = sheetFontFileName(bold);
  for (const std::string& folder : folders)
    if (const std::string path = folder + "/" + name; isReadableRegularFile(path)) return path;
  if (std::optional<std::string> known = askFontconfig(bold)) return *known;
  // The innermost braces fill the PlatformError, the next add the path.
  throw SheetFontMissing{{{err::FileNotFound}, name}};
}

const std::string& sheetFontFile(bool bold) {
  if (bold) {
    // A throw leaves the static uninitialised, so the next call searches again; concurrent first
    // calls wait for one search.
    static const std::string boldFile = findSheetFont(true, sheetFontFolders(), fontconfigSheetFont);
    return boldFile;
  }
  static const std::string regular = findSheetFont(false, sheetFontFolders(), fontconfigSheetFont);
  return regular;
}

}  // namespace qx
