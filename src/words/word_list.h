// The word list in its two forms: the word text (each word followed by one
// blank) and the WordList array, with the routines that convert and edit them.
// A command works on its own copy of the text, words, and commits it with
// SplitWords.
#pragma once

#include <cstdint>
#include <string>

#include "state/program_state.h"

namespace qx {

// A word taken out of the word text, and where it began there.
struct TakenWord {
  std::string text;
  int16_t start = 0;  // 1-based position in the word text; 0 when nothing was taken
};

void NormalizeWords(ProgramState& s, std::string& words);  // words to normal form; sets wordCount
// Commits words as storedWords and rebuilds WordList from them; words is
// used up (left empty).
void SplitWords(ProgramState& s, std::string& words);
// Word number index (from 1) of words; with removes, the word and the blank
// behind it leave the text.
TakenWord TakeWord(std::string& words, int index, bool removes);
// Inserts word and one blank where the taken word began, or at the end of
// words when nothing was taken (the slot after the last word).
void PutWord(std::string& words, const std::string& word, const TakenWord& taken);
void LoadBuiltInWords(ProgramState& s);  // the demonstration's 32 words
// Sets puzzleTitle to the built-in list's title.
void ReadBuiltInTitle(ProgramState& s);

}  // namespace qx
