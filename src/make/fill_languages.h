// The languages whose letter frequencies a fill may follow instead of the
// list's own letters: each with its code, its name as its speakers write
// it, its script, and its letters in capitals with their shares of a
// running text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "make/letters.h"

namespace qx {

struct LetterShare {
  char32_t letter;  // a capital, as a grid holds it with its letters kept
  double share;     // of the language's letters in running text; a language's shares add up to 1
};

struct FillLanguage {
  std::string_view code;  // "es"
  std::string_view name;  // "Español"
  Script script;
  std::span<const LetterShare> letters;  // in the order of the language's alphabet
};

// Every language, in the order of their codes as fillLanguageCodes() lists them.
std::span<const FillLanguage> fillLanguages();

// The language of a code, in any letter case ("es", "ES"); none for another.
std::optional<FillLanguage> fillLanguageNamed(std::string_view code);

// "en, es, fr, ...": the codes, for help and refusals.
std::string fillLanguageCodes();

}  // namespace qx
