// Ordering the words: for the search, longest first (equal lengths by
// character codes from the largest down); alphabetical for a printed list.
// Both are stable insertion sorts, so equal words keep their order.
#pragma once

#include <string>
#include <vector>

namespace qx::engine {

// Hears the sort as it goes, positions from 0, with the list as it stands.
class OrderObserver {
 public:
  virtual ~OrderObserver() = default;
  // The pass has come to position i.
  virtual void reached(const std::vector<std::string>& words, int i) = 0;
  // Position i holds another word after an exchange.
  virtual void changed(const std::vector<std::string>& words, int i) = 0;
};

// The words compare by their bytes as given: upper-case them first.
std::vector<std::string> searchOrder(std::vector<std::string> words, OrderObserver* observer = nullptr);
std::vector<std::string> alphabeticalOrder(std::vector<std::string> words, OrderObserver* observer = nullptr);

}  // namespace qx::engine
