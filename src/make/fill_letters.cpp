/*
 * Gathers a weight for each letter in a map, from the list's entries or from a language's shares,
 * and turns the map into the alphabet a fill draws from. Letters reach it in code point order,
 * whatever the order of the source.
 */
#include "make/fill_letters.h"

#include <map>

namespace qx {

namespace {

engine::FillAlphabet alphabetOf(const std::map<char32_t, double>& weights) {
  std::vector<engine::FillAlphabet::Weighted> letters;
  for (const auto& [letter, weight] : weights) letters.push_back({letter, weight});
  return engine::FillAlphabet(letters);
}

}  // namespace

engine::FillAlphabet listFillAlphabet(const std::vector<Entry>& entries, bool evenly) {
  std::map<char32_t, double> counts;
  for (const Entry& e : entries)
    for (const char32_t c : e.letters) counts[c] = evenly ? 1 : counts[c] + 1;
  return alphabetOf(counts);
}

engine::FillAlphabet languageFillAlphabet(const FillLanguage& language, LettersRule rule) {
  std::map<char32_t, double> shares;
  for (const LetterShare& l : language.letters) {
    const std::optional<Letter> letter = letterOf(l.letter);
    engine::Word held;
    // Applies the rule the list's letters follow, so fill and words share one set of letters. A
    // code point that is no letter leaves `held` empty and adds nothing.
    if (letter) appendGridLetters(held, *letter, rule);
    // ß folds to SS: its share goes to each S.
    for (const char32_t c : held) shares[c] += l.share;
  }
  return alphabetOf(shares);
}

}  // namespace qx
