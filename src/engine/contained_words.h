// Removing the words that equal or lie inside another word, which a search
// would hide twice.
#pragma once

#include <string>
#include <vector>

namespace qx::engine {

// Hears the removal as it goes; word numbers from 0 in the list as it
// stands at that moment.
class ContainedObserver {
 public:
  virtual ~ContainedObserver() = default;
  // Whether word `outer` lies inside word `inner` is checked next.
  virtual void comparing(int outer, int inner) = 0;
  virtual void removed(const std::string& word) = 0;
};

// Every word is checked against every other; of two equal words the earlier
// goes. The survivors keep their order.
std::vector<std::string> withoutContainedWords(std::vector<std::string> words,
                                               ContainedObserver* observer = nullptr);

// Also without the words whose reverse lies inside another word, where a
// reader finds them as surely as forwards.
std::vector<std::string> withoutReversedContainedWords(std::vector<std::string> words);

}  // namespace qx::engine
