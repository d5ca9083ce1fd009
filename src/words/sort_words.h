// Ordering the words longest first, shown on screen in 20-column slots.
#pragma once

#include <string>

#include "state/program_state.h"

namespace qx {

// WordList slots 1 to wordCount upper-cased and in search order, the sort
// shown on the cleared screen.
void SortWords(ProgramState& s);
// Ascending order of character codes, for the printed word list; equal words
// are never exchanged, and the exchanged entries are redrawn in their slots.
void SortWordsAlphabetically(ProgramState& s);
// Writes WordList slot p, or `word`, into screen slot p, filled to 20 columns.
void ShowWordAt(ProgramState& s, int p);
void ShowWordAt(ProgramState& s, int p, const std::string& word);

}  // namespace qx
