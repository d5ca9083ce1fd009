# Writes OUTPUT, a C++ source that holds the words of each list in DIR (a
# file <code>.txt for each language, its code two small letters; one word a
# line, UTF-8 capitals of three or more letters; blank lines and lines
# starting with # left out) and defines defaultAvoidEntries(),
# defaultAvoidLanguages() and defaultAvoidWords() on them. Run as
#   cmake -DDIR=default_avoid -DOUTPUT=default_avoid_data.cpp -P embed_default_avoid.cmake
# A line that is not such a word stops the build, naming it. Which letters
# a language holds is left to the tests, which read them with letterOf().
cmake_minimum_required(VERSION 3.20)  # IN_LIST and string(HEX) below
file(GLOB lists ${DIR}/*.txt)
list(SORT lists)
set(tables "")
set(codes "")
foreach(list_file IN LISTS lists)
  get_filename_component(code ${list_file} NAME_WE)
  if(NOT code MATCHES "^[a-z][a-z]$")
    message(FATAL_ERROR "${list_file}: a list is named by its language's code of two small letters")
  endif()
  file(STRINGS ${list_file} lines ENCODING UTF-8)
  set(rows "")
  set(seen "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" word)
    if(word STREQUAL "" OR word MATCHES "^#")
      continue()
    endif()
    # Byte by byte: ASCII only A to Z, any byte of a longer letter; a letter
    # is counted by the bytes that start one (all but 0x80 to 0xBF).
    string(HEX "${word}" hex)
    string(REGEX MATCHALL ".." bytes "${hex}")
    set(letters 0)
    set(bad FALSE)
    foreach(byte IN LISTS bytes)
      if(byte MATCHES "^[0-7]")
        if(NOT byte MATCHES "^(4[1-9a-f]|5[0-9a])$")
          set(bad TRUE)
        endif()
      endif()
      if(NOT byte MATCHES "^[89ab]")
        math(EXPR letters "${letters} + 1")
      endif()
    endforeach()
    if(bad OR letters LESS 3)
      message(FATAL_ERROR "${list_file}: \"${word}\" is not a word of three or more capitals")
    endif()
    if(word IN_LIST seen)
      message(FATAL_ERROR "${list_file}: ${word} is listed twice")
    endif()
    list(APPEND seen ${word})
    string(APPEND rows "          \"${word}\",\n")
  endforeach()
  string(APPEND tables "      {\"${code}\",\n       {\n${rows}       }},\n")
  list(APPEND codes "\"${code}\"")
endforeach()
list(JOIN codes ", " codes)
file(WRITE ${OUTPUT}.new "// Made by src/make/embed_default_avoid.cmake from src/make/default_avoid/; do not edit.
#include \"make/default_avoid.h\"

#include <utility>

namespace qx {

const std::vector<std::string>& defaultAvoidEntries(std::string_view languageCode) {
  static const std::pair<std::string_view, std::vector<std::string>> lists[] = {
${tables}  };
  static const std::vector<std::string> none;
  for (const auto& [code, entries] : lists)
    if (code == languageCode) return entries;
  return none;
}

std::span<const std::string_view> defaultAvoidLanguages() {
  static constexpr std::string_view codes[] = {${codes}};
  return codes;
}

const std::vector<std::string>& defaultAvoidWords() { return defaultAvoidEntries(\"en\"); }

}  // namespace qx
")
# Rewritten only when it changes, so unchanged lists compile nothing.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
