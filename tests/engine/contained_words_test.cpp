#include "engine/contained_words.h"

#include <gtest/gtest.h>

#include "engine_values.h"

namespace qx::engine {
namespace {

using Words = std::vector<Word>;

TEST(ContainedWords, RemovesEveryWordInsideAnotherKeepingTheOrder) {
  struct Case {
    Words words, kept;
  };
  const Case cases[] = {
      {{U"CAT", U"BOBCAT", U"CATALOG"}, {U"BOBCAT", U"CATALOG"}},
      {{U"DOG", U"CAT", U"DOG"}, {U"CAT", U"DOG"}},  // of two equal words the earlier goes
      {{U"MOUSE", U"HORSE", U"BIRD"}, {U"MOUSE", U"HORSE", U"BIRD"}},
      // The word that moves into first place gets a full pass.
      {{U"A", U"B", U"AB"}, {U"AB"}},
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
    void removed(const Word& word) override { events.push_back("out " + printed(word)); }
  } heard;
  withoutContainedWords({U"CAT", U"BOBCAT", U"CATALOG"}, &heard);
  // After CAT goes, BOBCAT stands first and is checked against every word.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"0/1", "out CAT", "0/1", "1/0"}));
}

TEST(ContainedWords, WordsReversedInsideAnotherGoToo) {
  EXPECT_EQ(withoutReversedContainedWords({U"TAC", U"BOBCAT", U"DOG"}), (Words{U"BOBCAT", U"DOG"}));
  EXPECT_EQ(withoutReversedContainedWords({U"LEVEL", U"RADAR"}), (Words{U"LEVEL", U"RADAR"}));
}

}  // namespace
}  // namespace qx::engine
