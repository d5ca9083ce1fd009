// The words the fill never spells by default: rude, sexual and potty words,
// swearing, insults and slurs, in English, that random letters could spell
// on a child's sheet. The list is src/make/default_avoid.txt, built into the
// program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx {

// Upper-cased, the letters A to Z, three or more each, each once.
const std::vector<std::string>& defaultAvoidWords();
const std::vector<std::string>& defaultAvoidEntries(std::string_view languageCode);

}  // namespace qx
