// Making puzzles for the command line and the web page: the engine's
// ordering, sizing, search and fill, with the seeds, retries and the
// copy-free fill around them. A make gives a Puzzle, or the reason it made
// none as a value; each front door words the reason its own way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/fill.h"
#include "engine/grid_sizing.h"
#include "engine/search.h"
#include "make/limits.h"
#include "make/puzzle.h"
#include "make/shape.h"
#include "make/word_list_file.h"

namespace qx {

struct MakeRequest {
  std::vector<Entry> entries;  // in the order given, no two with the same letters
  MakeNotes notes;             // of reading the list: the make adds its own
  // As the grid holds them: the fill spells none through a fill letter (not with allowCopies).
  std::vector<engine::Word> avoid;
  // The letters the fill draws: the list's own or a language's; by default
  // A to Z, each equally likely, as the classic make draws them.
  engine::FillAlphabet fillLetters;
  engine::DirectionSet directions = engine::DirectionSet::all();
  std::optional<engine::GridSize> size;  // fixed; none: from the entries and the fill, growing as needed
  int mostSide = engine::kMostGridSide;  // the largest side a grid from the fill may reach
  std::optional<int> leastSide;          // of a roomy square; none: the directions' (kLeastRoomySide)
  std::string title;                     // UTF-8, as typed
  std::optional<int> fill;               // none: a roomy square, or kDefaultFill for the classic make
  uint32_t seed = 0;
  int tries = 1;  // searches in all while the search ends Not Possible
  bool keepContained = false;
  bool allowCopies = false;
  // The interactive program's arrangement (its search, sizing and hint)
  // instead of the placer that spreads the words.
  bool classic = false;
  // The placer's first word along the bottom row, ending at the right edge.
  bool firstAlongBottom = false;
  // The grid's shape, scaled to its size; none: every cell of the grid.
  std::optional<Shape> shape;
  // The messages the free cells spell: none; one, for every puzzle; or, for
  // a set, one for each puzzle in turn.
  std::vector<HiddenMessage> messages;
};

// The entries of a word list as a make takes them, with the list's notes.
void takeEntries(MakeRequest& request, const WordListFile& list);

// Why a make gave no puzzle, with the numbers that say so.
struct MakeFailure {
  enum Reason {
    stopped,         // by the stop request
    entryTooLong,    // an entry longer than the wider side of the largest grid; known before any search
    tooManyLetters,  // more letters than the largest grid's cells; known before any search
    tooManyWords,  // more entries than the largest grid's cells, each needing one; known before any arranging
    notPossible,   // every search ended Not Possible
    budgetSpent,   // every search spent its candidates
    spellsAvoided,  // every puzzle's fill still spelt an avoided word
    // An entry longer than every run of a shape's cells in the allowed
    // directions, in the largest grid; known before any search.
    entryBeyondShape,
    // The words leave more cells free than the message has letters, even
    // where none crosses another, in every grid that holds them; known
    // before any search.
    messageTooShort,
    // The message needs more cells than the words leave, even where they
    // cross most, in the largest grid; known before any search.
    messageTooLong,
  };
  Reason reason = notPossible;
  std::string entry;  // entryTooLong, entryBeyondShape: the first of the longest, as shown
  int entryLetters = 0;
  int longestRun = 0;      // entryBeyondShape: of the shape's cells
  int cells = 0;           // of the grid of the last search, or the one judged: a shape's, or all
  bool shaped = false;     // the grid has a shape
  int messageLetters = 0;  // of the hidden message; 0 for none
  int leastCovered = 0;    // messageTooLong: the fewest cells the words can cover
  bool sizeFixed = false;
  int letters = 0;                 // of the entries to place
  int entries = 0;                 // to place
  engine::GridSize largest{0, 0};  // the largest grid the make may use
  engine::GridSize grid{0, 0};     // the grid of the last search
  uint32_t firstSeed = 0, lastSeed = 0;
  uint64_t candidateBudget = 0;     // budgetSpent: what each search could scan
  bool sizeCanGrow = false;         // a fixed size below the engine's largest
  bool programsLimits = false;      // the grid was kept to the interactive program's
  bool lowerFillWouldGrow = false;  // notPossible: a lower fill gives a larger grid
  MakeNotes notes;                  // of the list and of the entries left out
};

using MakeOutcome = std::variant<Puzzle, MakeFailure>;

// Called now and then during a search with the counts of all searches so far.
using SearchTick = std::function<void(uint64_t candidates, uint64_t backtracks)>;

// The checkpoints between two calls of the tick.
inline constexpr uint32_t kCheckpointsPerTick = 256;

MakeOutcome makePuzzle(const MakeRequest& request, const SearchTick& tick, engine::StopRequest stop = {});

// `count` puzzles of the same entries, the first searched from the
// request's seed, each later one from the seed after the one that made the
// puzzle before it. Ends at the first puzzle not made, with its failure.
struct SetOutcome {
  std::vector<Puzzle> puzzles;
  std::optional<MakeFailure> failure;
};
SetOutcome makeSet(const MakeRequest& request, int count, const SearchTick& tick,
                   engine::StopRequest stop = {});

// What the interactive program's puzzle file and screens cannot hold.
struct BeyondTheProgram {
  // letters: a letter other than A to Z in an entry, or among the fill's
  // title: a character beyond code page 437
  enum Limit { words, entryLetters, gridSide, shape, message, letters, title };
  Limit limit = words;
  int most = 0;        // the program's limit
  int asked = 0;       // the request's number
  std::string entry;   // entryLetters, letters: the entry, as shown (none for a fill letter)
  std::string letter;  // letters: the letter, UTF-8
};

// Keeps a make to what the interactive program's puzzle file and screens
// hold: its grid grows to kLargestGridSide at the most, and its first word
// runs along the bottom row, which the program's printed hint names. Gives
// what the request asks beyond that, if anything.
std::optional<BeyondTheProgram> keptToTheProgramsLimits(MakeRequest& request);

}  // namespace qx
