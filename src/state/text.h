// Small text helpers shared by the routines.
#pragma once

#include <string>
#include <vector>

namespace qx {

// The text without the blanks at both ends.
inline std::string trimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The letters a to z made capitals; other bytes unchanged.
inline char upperCased(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string upperCased(std::string text) {
  for (char& c : text) c = upperCased(c);
  return text;
}

// The words of a text, as the blanks between them part it.
inline std::vector<std::string> blankSeparatedWords(const std::string& text) {
  std::vector<std::string> words;
  size_t pos = 0;
  while ((pos = text.find_first_not_of(' ', pos)) != std::string::npos) {
    size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

}  // namespace qx
