// Small text helpers shared by the routines.
#pragma once

#include <string>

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

}  // namespace qx
