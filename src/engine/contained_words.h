// Removing the words that equal or lie inside another word, which a search
// would hide twice.
#pragma once

#include <vector>

#include "engine/letter_index.h"

namespace qx::engine {

// Hears the removal as it goes; word numbers from 0 in the list as it
// stands at that moment.
class ContainedObserver {
 public:
  virtual ~ContainedObserver() = default;
  // Whether word `outer` lies inside word `inner` is checked next.
  virtual void comparing(int outer, int inner) = 0;
  virtual void removed(const Word& word) = 0;
};

// Every word is checked against every other; of two equal words the earlier
// goes. The survivors keep their order.
std::vector<Word> withoutContainedWords(std::vector<Word> words, ContainedObserver* observer = nullptr);

// Also without the words whose reverse lies inside another word, where a
// reader finds them as surely as forwards.
std::vector<Word> withoutReversedContainedWords(std::vector<Word> words);

}  // namespace qx::engine
