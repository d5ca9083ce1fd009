#include "engine/contained_words.h"

#include <gtest/gtest.h>

namespace qx::engine {
namespace {

using Words = std::vector<std::string>;

TEST(ContainedWords, RemovesEveryWordInsideAnotherKeepingTheOrder) {
  struct Case {
    Words words, kept;
  };
  const Case cases[] = {
      {{"CAT", "BOBCAT", "CATALOG"}, {"BOBCAT", "CATALOG"}},
      {{"DOG", "CAT", "DOG"}, {"CAT", "DOG"}},  // of two equal words the earlier goes
      {{"MOUSE", "HORSE", "BIRD"}, {"MOUSE", "HORSE", "BIRD"}},
      // The word that moves into first place gets a full pass.
      {{"A", "B", "AB"}, {"AB"}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(withoutContainedWords(c.words), c.kept) << c.words.size() << " words";
}

TEST(ContainedWords, TheObserverHearsEachPairAndEachRemoval) {
  struct Heard : ContainedObserver {
    std::vector<std::string> events;
    void comparing(int outer, int inner) override {
      events.push_back(std::to_string(outer) + "/" + std::to_string(inner));
    }
    void removed(const std::string& word) override { events.push_back("out " + word); }
  } heard;
  withoutContainedWords({"CAT", "BOBCAT", "CATALOG"}, &heard);
  // After CAT goes, BOBCAT stands first and is checked against every word.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"0/1", "out CAT", "0/1", "1/0"}));
}

TEST(ContainedWords, WordsReversedInsideAnotherGoToo) {
  EXPECT_EQ(withoutReversedContainedWords({"TAC", "BOBCAT", "DOG"}), (Words{"BOBCAT", "DOG"}));
  EXPECT_EQ(withoutReversedContainedWords({"LEVEL", "RADAR"}), (Words{"LEVEL", "RADAR"}));
}

}  // namespace
}  // namespace qx::engine
