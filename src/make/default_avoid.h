// The words the fill never spells by default: rude, sexual and potty words,
// swearing, insults and slurs that random letters could spell on a child's
// sheet, one list for each language a fill may follow (en, es, fr, de, it,
// pt, nl, el, ru, uk, pl, sv). The lists are src/make/default_avoid/<code>.txt,
// built into the program.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// The entries of a language's list, by its code as fillLanguages() gives it
// ("es"): in UTF-8, in the capitals a grid holds with their marks kept (COÑO,
// ΣΚΑΤΑ), three or more letters each, each once, as the list writes them.
// Empty for a code with no list.
const std::vector<std::string>& defaultAvoidEntries(std::string_view languageCode);

// The codes of the languages that have a list, in the order of the codes.
std::span<const std::string_view> defaultAvoidLanguages();

// The English list: upper-cased, the letters A to Z, three or more each, each once.
const std::vector<std::string>& defaultAvoidWords();
const std::vector<std::string>& defaultAvoidEntries(std::string_view languageCode);

}  // namespace qx
