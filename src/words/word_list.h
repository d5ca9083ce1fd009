// The word list in its two forms: the word text (each word followed by one
// blank) and the WordList array, with the routines that convert and edit them.
#pragma once

#include <cstdint>
#include <string>

#include "state/program_state.h"

namespace qx {

// A word taken out of workingWords, and where it began there.
struct TakenWord {
  std::string text;
  int16_t start = 0;  // 1-based position in workingWords; 0 when nothing was taken
};

void NormalizeWords(ProgramState& s);  // workingWords to normal form; sets wordCount
void SplitWords(ProgramState& s);      // commits workingWords; rebuilds WordList
// Word number index (from 1) of workingWords; with removes, the word and the
// blank behind it leave the text.
TakenWord TakeWord(ProgramState& s, int index, bool removes);
// Inserts word and one blank where the taken word began, or at the end of
// workingWords when nothing was taken (the slot after the last word).
void PutWord(ProgramState& s, const std::string& word, const TakenWord& taken);
void LoadBuiltInWords(ProgramState& s);  // the demonstration's 32 words
// Sets puzzleTitle to the built-in list's title.
void ReadBuiltInTitle(ProgramState& s);

}  // namespace qx
