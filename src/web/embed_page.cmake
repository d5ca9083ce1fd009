# Writes OUTPUT, a C++ source that holds each file of the page as an array
# of bytes and the table that pageFile() looks paths up in. Run as
#   cmake -DOUTPUT=page_files_data.cpp -DFILES="a.html;b.js" -P embed_page.cmake
# "index.html" is served at "/", every other file at "/" and its name.
set(arrays "")
set(rows "")
set(n 0)
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  get_filename_component(ext ${file} LAST_EXT)
  if(ext STREQUAL ".html")
    set(type "text/html; charset=utf-8")
  elseif(ext STREQUAL ".js")
    set(type "text/javascript; charset=utf-8")
  elseif(ext STREQUAL ".css")
    set(type "text/css; charset=utf-8")
  elseif(ext STREQUAL ".svg")
    set(type "image/svg+xml")
  else()
    message(FATAL_ERROR "embed_page.cmake: no content type for ${name}")
  endif()
  if(name STREQUAL "index.html")
    set(path "/")
  else()
    set(path "/${name}")
  endif()
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "// ${name}\nconst unsigned char kFile${n}[] = {\n${bytes}0};\n\n")
  string(APPEND rows "    {\"${path}\", \"${type}\", std::string_view(reinterpret_cast<const char*>(kFile${n}), ${size})},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE ${OUTPUT}.new "// Made by src/web/embed_page.cmake from src/web/page/; do not edit.
#include <iterator>

#include \"web/page_files.h\"

namespace qx::web {

namespace {

${arrays}const PageFile kPageFiles[] = {
${rows}};

}  // namespace

const PageFile* pageFile(std::string_view path) {
  for (const PageFile& f : kPageFiles)
    if (f.path == path) return &f;
  return nullptr;
}

std::span<const PageFile> pageFiles() { return kPageFiles; }

}  // namespace qx::web
")
# Rewritten only when it changes, so an unchanged page compiles nothing.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
