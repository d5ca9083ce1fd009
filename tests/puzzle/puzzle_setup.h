// Shared set-up for the puzzle tests: a word list as the ordering leaves it,
// grid rows as text, and draws that give chosen fill letters.
#pragma once

#include <string>
#include <vector>

#include "state/program_state.h"

namespace qx::test {

// Words already in search order (longest first), in both forms of the list,
// with the two greatest lengths and the mark that a word list change sets.
void UseOrderedWords(ProgramState& s, const std::vector<std::string>& words);

// Cells of grid row r, columns 1 to gridCols, joined.
std::string GridRow(const ProgramState& s, int r);

// A draw that makes the fill choose `letter`.
double FillDraw(char letter);

// A screen row of the framed grid whose left edge is in column `left`.
std::string FramedRow(int left, const std::string& cells);

// "█" as the grid and the screen hold it.
inline const std::string kBlock(1, static_cast<char>(emptyCellMark));

// The demonstration's words in the order the ordering gives them.
extern const std::vector<std::string> kDemonstrationWords;

}  // namespace qx::test
