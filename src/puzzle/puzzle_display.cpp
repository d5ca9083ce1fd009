#include "puzzle/puzzle_display.h"

#include "screen/rounding.h"

namespace qx {

namespace {
enum Frame { topLeft, topRight, horizontal, vertical, bottomLeft, bottomRight };

// A top or bottom edge: one corner, gridCols horizontals, the other corner.
void horizontalEdge(ProgramState& s, Frame left, Frame right) {
  Console& c = s.console;
  c.moveToColumn(s.gridLeft);
  std::string edge(kFrameChars[left]);
  for (int i = 0; i < s.gridCols; ++i) edge += kFrameChars[horizontal];
  edge += kFrameChars[right];
  c.write(edge);
  c.endLine();
}

// A vertical edge in the frame's colour, the cells after it in the normal one.
void frameEdge(ProgramState& s) {
  s.console.setColour(s.highlightColour, 0);
  s.console.write(kFrameChars[vertical]);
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
  // Each row's cells go out in one write; a row after the first starts with
  // the right edge of the row before it.
  std::string cells;
  for (int r = 1; r <= s.gridRows && s.gridCols > 0; ++r) {
    if (r > 1) {
      frameEdge(s);
      c.endLine();
      c.moveToColumn(s.gridLeft);
      frameEdge(s);
      c.setNormalColour();
    }
    cells.clear();
    for (int col = 1; col <= s.gridCols; ++col) cells += s.PuzzleGrid.at(col, r);
    c.write(cells);
  }
  frameEdge(s);
  c.endLine();
  horizontalEdge(s, bottomLeft, bottomRight);
  c.setNormalColour();
}

void RedisplayWord(ProgramState& s, const std::string& word, int col, int row, int dc, int dr) {
  Console& c = s.console;
  c.setNormalColour();
  for (const char letter : word) {
    c.locate(row + 1, s.gridLeft + col);
    c.writeChar(static_cast<uint8_t>(letter));
    col += dc;
    row += dr;
  }
  // Below the bottom edge, which never reaches row 24: no scroll.
  c.locate(s.gridRows + 3, 1);
}

void RandomFill(ProgramState& s) {
  for (int col = 1; col <= s.gridCols; ++col) {
    for (int r = 1; r <= s.gridRows; ++r) {
      const std::string& cell = s.PuzzleGrid.at(col, r);
      if (cell.size() != 1 || static_cast<uint8_t>(cell[0]) != emptyCellMark) continue;
      DrawFillLetter(s, col, r);
    }
  }
}

void DrawFillLetter(ProgramState& s, int col, int row) {
  const char letter = static_cast<char>('A' + static_cast<int>(s.random.next() * 26));
  s.PuzzleGrid.at(col, row).assign(1, letter);
  s.console.locate(row + 1, s.gridLeft + col);
  s.console.writeChar(static_cast<uint8_t>(letter));
}

}  // namespace qx
