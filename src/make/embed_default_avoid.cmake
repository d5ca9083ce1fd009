# Writes OUTPUT, a C++ source that holds the words of LIST (one a line, the
# letters A to Z, three or more; blank lines and lines starting with # left
# out) and defines defaultAvoidWords() on them. Run as
#   cmake -DLIST=default_avoid.txt -DOUTPUT=default_avoid_data.cpp -P embed_default_avoid.cmake
# A line that is not such a word stops the build, naming it.
cmake_minimum_required(VERSION 3.20)  # IN_LIST below
file(STRINGS ${LIST} lines)
set(rows "")
set(seen "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" word)
  if(word STREQUAL "" OR word MATCHES "^#")
    continue()
  endif()
  if(NOT word MATCHES "^[A-Z][A-Z][A-Z]+$")
    message(FATAL_ERROR "${LIST}: \"${word}\" is not a word of three or more letters A to Z")
  endif()
  if(word IN_LIST seen)
    message(FATAL_ERROR "${LIST}: ${word} is listed twice")
  endif()
  list(APPEND seen ${word})
  string(APPEND rows "      \"${word}\",\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Made by src/make/embed_default_avoid.cmake from src/make/default_avoid.txt; do not edit.
#include \"make/default_avoid.h\"

namespace qx {

const std::vector<std::string>& defaultAvoidWords() {
  static const std::vector<std::string> words = {
${rows}  };
  return words;
}

}  // namespace qx
")
# Rewritten only when it changes, so an unchanged list compiles nothing.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
