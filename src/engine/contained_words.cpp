#include "engine/contained_words.h"

namespace qx::engine {

std::vector<Word> withoutContainedWords(std::vector<Word> words, ContainedObserver* observer) {
  // The outer word is tested for lying inside the inner one.
  for (int outer = 0; outer < static_cast<int>(words.size()); ++outer) {
    for (int inner = 0; inner < static_cast<int>(words.size()); ++inner) {
      if (inner == outer) continue;
      if (observer) observer->comparing(outer, inner);
      if (words[inner].find(words[outer]) == Word::npos) continue;
      if (observer) observer->removed(words[outer]);
      words.erase(words.begin() + outer);
      if (outer > 0) {
        // The word in front finishes this pass; the word that moved into
        // the removed one's place gets its own full pass next.
        --outer;
        if (inner > 0) --inner;
      } else {
        // The word that moved into first place is tested against every
        // word, not only those behind the current inner one, so that no
        // remaining word lies inside another.
        inner = -1;
      }
    }
  }
  return words;
}

std::vector<Word> withoutReversedContainedWords(std::vector<Word> words) {
  for (size_t i = 0; i < words.size();) {
    const Word reversed(words[i].rbegin(), words[i].rend());
    bool inside = false;
    for (size_t j = 0; j < words.size() && !inside; ++j)
      inside = j != i && words[j].find(reversed) != Word::npos;
    if (inside)
      words.erase(words.begin() + static_cast<long>(i));
    else
      ++i;
  }
  return words;
}

}  // namespace qx::engine
