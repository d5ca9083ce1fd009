// A make's failure in words: what happened, the same for every front door,
// and the remedies it suggests, which each door words in its own terms
// (its flags, or its page's fields).
#pragma once

#include <string>
#include <vector>

#include "make/make_puzzle.h"

namespace qx {

enum class Remedy {
  largerSize,             // a fixed size below the engine's largest
  withoutProgramsLimits,  // the grid was kept to what the program's puzzle file holds
  fewerOrShorterWords,
  lowerFill,  // a lower fill gives a larger grid
  fewerOrLongerAvoided,
  smallerSize,               // a fixed size: the words leave more cells than the message has letters
  moreWordsOrLongerMessage,  // the same
  shorterMessage,
  otherMessageLength,  // no search left the message's cells
};

// What happened: "Not Possible: the words do not fit in the grid of ...".
// A make stopped is each door's to word: it knows what stopped it.
std::string failureStatement(const MakeFailure& f);

// What would help, most useful first.
std::vector<Remedy> remediesOf(const MakeFailure& f);

// How a door names the remedies that change one of its settings.
struct DoorRemedies {
  std::string largerSize;             // "a larger --size"
  std::string smallerSize;            // "a smaller --size"
  std::string withoutProgramsLimits;  // "no -o (...)"
};

// The statement and the remedies, those of the door's settings in its
// words: "...; a larger --size, or fewer or shorter words would help".
std::string failureText(const MakeFailure& f, const DoorRemedies& door);

// What the interactive program cannot hold: "the interactive program holds
// grids of at most 19 x 19".
std::string beyondTheProgramText(const BeyondTheProgram& b);

}  // namespace qx
