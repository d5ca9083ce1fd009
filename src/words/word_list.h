// The word list in its two forms: the word text (each word followed by one
// blank) and the WordList array, with the routines that convert and edit them.
#pragma once

#include "state/program_state.h"

namespace qx {

void NormalizeWords(ProgramState& s);    // workingWords to normal form; sets wordCount
void SplitWords(ProgramState& s);        // commits workingWords; rebuilds WordList
void TakeWord(ProgramState& s);          // word takeIndex of workingWords into currentWord
void PutWord(ProgramState& s);           // currentWord back where TakeWord found it
void LoadBuiltInWords(ProgramState& s);  // the demonstration's 32 words
// Restarts the built-in list and reads its title into puzzleTitle.
void ReadBuiltInTitle(ProgramState& s);

}  // namespace qx
