#include "puzzle/puzzle_display.h"

#include "screen/rounding.h"

namespace qx {

namespace {
enum Frame { topLeft, topRight, horizontal, vertical, bottomLeft, bottomRight };

void horizontalEdge(ProgramState& s, Frame left, Frame right) {
  Console& c = s.console;
  c.moveToColumn(s.gridLeft);
  c.write(s.frameChars[left]);
  for (int i = 0; i < s.gridCols; ++i) c.write(s.frameChars[horizontal]);
  c.write(s.frameChars[right]);
  c.endLine();
}

// A vertical edge in the frame's colour, the cells after it in the normal one.
void frameEdge(ProgramState& s) {
  s.console.setColour(s.highlightColour, 0);
  s.console.write(s.frameChars[vertical]);
}
}  // namespace

void PuzzleDisplay(ProgramState& s) {
  Console& c = s.console;
  c.locate(1, 1);
  s.gridLeft = static_cast<int16_t>(centreColumn(s.gridCols));
  c.setColour(s.highlightColour, 0);
  horizontalEdge(s, topLeft, topRight);
  c.moveToColumn(s.gridLeft);
  frameEdge(s);
  c.setNormalColour();
  int cellsInRow = 0;
  for (int r = 1; r <= s.gridRows; ++r) {
    for (int col = 1; col <= s.gridCols; ++col) {
      if (cellsInRow == s.gridCols) {
        frameEdge(s);
        c.endLine();
        c.moveToColumn(s.gridLeft);
        frameEdge(s);
        c.setNormalColour();
        cellsInRow = 0;
      }
      c.write(s.PuzzleGrid.at(col, r));
      ++cellsInRow;
    }
  }
  frameEdge(s);
  c.endLine();
  horizontalEdge(s, bottomLeft, bottomRight);
  c.setNormalColour();
}

void RandomFill(ProgramState& s) {
  for (int col = 1; col <= s.gridCols; ++col) {
    for (int r = 1; r <= s.gridRows; ++r) {
      std::string& cell = s.PuzzleGrid.at(col, r);
      if (cell.size() != 1 || static_cast<uint8_t>(cell[0]) != emptyCellMark) continue;
      const char letter = static_cast<char>('A' + static_cast<int>(s.random.next() * 26));
      cell.assign(1, letter);
      s.console.locate(r + 1, s.gridLeft + col);
      s.console.writeChar(static_cast<uint8_t>(letter));
    }
  }
}

}  // namespace qx
