// The fill: a random letter in every cell the words left empty, and the
// fill without copies, in which no hidden word reads a second time through
// a fill letter.
#pragma once

#include <functional>
#include <vector>

#include "engine/grid.h"
#include "engine/search.h"
#include "platform/random.h"

namespace qx::engine {

// The letters a fill draws, each with its weight: by default A to Z, each
// equally likely.
class FillAlphabet {
 public:
  FillAlphabet() = default;
  // Letters with weights above 0, each once.
  struct Weighted {
    Letter letter;
    double weight;
  };
  explicit FillAlphabet(const std::vector<Weighted>& letters);

  // A letter from one draw.
  Letter draw(Random& random) const;
  // The letters it may draw, in the order given (A to Z by default).
  std::vector<Letter> letters() const;

 private:
  std::vector<Letter> letters_;  // none: A to Z
  std::vector<double> upTo_;     // the weights of letters_ up to each, in shares of their sum
};

// A letter A to Z from one draw, each equally likely.
Letter fillLetter(Random& random);

// Fills every empty cell, column by column from the left, each from the top
// down; `filled` hears each cell as it gets its letter.
void randomFill(Grid& grid, Random& random, const std::function<void(int col, int row)>& filled = {},
                const FillAlphabet& alphabet = {});

// Writes a hidden message's letters into the empty cells, row by row from
// the top, each from the left: the grid has as many empty cells as the
// message has letters.
void messageFill(Grid& grid, const Word& letters);

// Rounds of redrawing the fill letters of copies before giving up on them.
// One or two rounds mend nearly every grid.
inline constexpr int kMostFillRedrawRounds = 50;

// A hidden word reading again at `place`.
struct WordCopy {
  int word = 0;
  Start place;
  bool operator==(const WordCopy&) const = default;
};

// Every copy in a finished grid of every word placed. A copy that lies
// wholly inside another hidden word (a word kept inside a longer one) is
// that word's own doing and not counted.
std::vector<WordCopy> wordCopies(const Grid& grid, const std::vector<Word>& words,
                                 const std::vector<Placement>& placements);

// After randomFill: draws the fill letters of every copy again, round after
// round, until no copy runs through a fill cell or the rounds are used up.
// Gives the copies left: those made of placed letters alone, which no fill
// can mend, and any that the rounds did not mend.
//
// With words to avoid, the same rounds also redraw the fill letters of every
// place where an avoided word reads (forwards or backwards, any direction)
// through a fill letter; `left` gives the places the rounds did not mend,
// and `acrossWords` those that read along the placed letters of several
// words, which no fill mends. One that lies inside one placed word is that
// word's own and counted in neither.
//
// Where the fill is fixed (a hidden message's letters), nothing is drawn
// again: the copies and avoided words through it are only found.
struct AvoidedWords {
  const std::vector<Word>& words;
  int left = 0;
  int acrossWords = 0;
};
// The fill letters are drawn again from `alphabet`.
std::vector<WordCopy> copyFreeFill(Grid& grid, const std::vector<Word>& words,
                                   const std::vector<Placement>& placements, Random& random,
                                   AvoidedWords* avoided = nullptr, bool fillFixed = false,
                                   const FillAlphabet& alphabet = {});

}  // namespace qx::engine
