// The page's files, built into the program from src/web/page/ (the
// build turns each into an array of bytes).
#pragma once

#include <span>
#include <string_view>

namespace qx::web {

struct PageFile {
  std::string_view path;  // as requested: "/", "/app.js", ...
  std::string_view contentType;
  std::string_view bytes;
};

// The file served at `path`, or nullptr.
const PageFile* pageFile(std::string_view path);

// Every file of the page.
std::span<const PageFile> pageFiles();

}  // namespace qx::web
