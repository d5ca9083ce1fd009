/*
 * Checks the two sort orders for word lists and what an observer hears while the alphabetical one
 * is made. searchOrder puts longer words first and breaks ties by descending byte codes;
 * alphabeticalOrder sorts by ascending codes whatever the length.
 */
#include "engine/word_order.h"

#include <gtest/gtest.h>

namespace qx::engine {
namespace {

TEST(WordOrder, LongestFirstThenByCodesFromTheLargestDown) {
  EXPECT_EQ(searchOrder({"CAT", "MOUSE", "DOG", "HORSE", "BIRD"}),
            (std::vector<std::string>{"MOUSE", "HORSE", "BIRD", "DOG", "CAT"}));
  // ABD precedes ABC since D has the larger code; B comes last for its length, though its code is
  // above A's.
  EXPECT_EQ(searchOrder({"AB", "ABC", "B", "ABD"}), (std::vector<std::string>{"ABD", "ABC", "AB", "B"}));
  EXPECT_EQ(searchOrder({"DOG", "CAT", "DOG"}), (std::vector<std::string>{"DOG", "DOG", "CAT"}));
  EXPECT_EQ(searchOrder({"ONE"}), (std::vector<std::string>{"ONE"}));
  EXPECT_EQ(searchOrder({}), std::vector<std::string>{});
  // Bytes as given: lower case sorts above upper case.
  EXPECT_EQ(searchOrder({"CAT", "cow"}), (std::vector<std::string>{"cow", "CAT"}));
}

TEST(WordOrder, AlphabeticalByCodes) {
  EXPECT_EQ(alphabeticalOrder({"DOG", "CAT", "CATALOG", "BIRD"}),
            (std::vector<std::string>{"BIRD", "CAT", "CATALOG", "DOG"}));
}

// Records what the observer hears, as positions with their words.
struct Heard : OrderObserver {
  std::vector<std::string> events;
  void reached(const std::vector<std::string>& words, int i) override {
    events.push_back("at " + std::to_string(i) + " " + words[static_cast<size_t>(i)]);
  }
  void changed(const std::vector<std::string>& words, int i) override {
    events.push_back("now " + std::to_string(i) + " " + words[static_cast<size_t>(i)]);
  }
};

TEST(WordOrder, TheObserverHearsEveryPositionReachedAndBothOfEachExchange) {
  Heard heard;
  // B C A: positions 0 and 1 are reached, C and A change places, then A moves on past B. Both
  // positions of an exchange are reported after it, the lower first.
  alphabeticalOrder({"B", "C", "A"}, &heard);
  EXPECT_EQ(heard.events,
            (std::vector<std::string>{"at 0 B", "at 1 C", "now 1 A", "now 2 C", "now 0 A", "now 1 B"}));
  Heard none;
  alphabeticalOrder({"A"}, &none);
  EXPECT_TRUE(none.events.empty());  // the last position is reached only by an exchange
}

}  // namespace
}  // namespace qx::engine
