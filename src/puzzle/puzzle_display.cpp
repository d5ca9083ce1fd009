#include "puzzle/puzzle_display.h"

#include <functional>

#include "engine/fill.h"
#include "puzzle/puzzle_values.h"
#include "screen/rounding.h"
#include "state/grid_cells.h"

namespace qx {

namespace {
enum Frame { topLeft, topRight, horizontal, vertical, bottomLeft, bottomRight };

// A top or bottom edge: one corner, cols horizontals, the other corner.
void horizontalEdge(ProgramState& s, int left, int cols, Frame leftCorner, Frame rightCorner) {
  Console& c = s.console;
  c.moveToColumn(left);
  std::string edge(kFrameChars[leftCorner]);
  for (int i = 0; i < cols; ++i) edge += kFrameChars[horizontal];
  edge += kFrameChars[rightCorner];
  c.write(edge);
  c.endLine();
}

// A vertical edge in the frame's colour, the cells after it in the normal one.
void frameEdge(ProgramState& s) {
  s.console.setColour(s.highlightColour, 0);
  s.console.write(kFrameChars[vertical]);
}

// The frame of a grid of cols x rows with the cells of each row.
void drawFramedGrid(ProgramState& s, int cols, int rows,
                    const std::function<void(int, std::string&)>& rowCells) {
  Console& c = s.console;
  c.locate(1, 1);
  const int left = gridLeftColumn(cols);
  c.setColour(s.highlightColour, 0);
  horizontalEdge(s, left, cols, topLeft, topRight);
  c.moveToColumn(left);
  frameEdge(s);
  c.setNormalColour();
  // Each row's cells go out in one write; a row after the first starts with
  // the right edge of the row before it.
  std::string cells;
  for (int r = 1; r <= rows && cols > 0; ++r) {
    if (r > 1) {
      frameEdge(s);
      c.endLine();
      c.moveToColumn(left);
      frameEdge(s);
      c.setNormalColour();
    }
    cells.clear();
    rowCells(r, cells);
    c.write(cells);
  }
  frameEdge(s);
  c.endLine();
  horizontalEdge(s, left, cols, bottomLeft, bottomRight);
  c.setNormalColour();
}

}  // namespace

int gridLeftColumn(int cols) { return centreColumn(cols); }

void PuzzleDisplay(ProgramState& s) {
  drawFramedGrid(s, s.gridCols, s.gridRows, [&](int r, std::string& cells) {
    for (int col = 1; col <= s.gridCols; ++col) cells += s.PuzzleGrid.at(col, r);
  });
}

void PuzzleDisplay(ProgramState& s, const engine::Grid& grid) {
  drawFramedGrid(s, grid.cols(), grid.rows(), [&](int r, std::string& cells) {
    for (int col = 1; col <= grid.cols(); ++col) cells += cp437Cell(grid.at(col, r));
  });
}

void RedisplayWord(ProgramState& s, const std::string& word, int col, int row, int dc, int dr) {
  Console& c = s.console;
  const int left = gridLeftColumn(s.gridCols);
  c.setNormalColour();
  for (const char letter : word) {
    c.locate(row + 1, left + col);
    c.writeChar(static_cast<uint8_t>(letter));
    col += dc;
    row += dr;
  }
  // Below the bottom edge, which never reaches row 24: no scroll.
  c.locate(s.gridRows + 3, 1);
}

void RandomFill(ProgramState& s) {
  const int left = gridLeftColumn(s.gridCols);
  engine::Grid grid = gridOf(s);
  engine::randomFill(grid, s.random, [&](int col, int row) {
    const char letter = cp437Cell(grid.at(col, row));
    s.PuzzleGrid.at(col, row).assign(1, letter);
    s.console.locate(row + 1, left + col);
    s.console.writeChar(static_cast<uint8_t>(letter));
  });
}

}  // namespace qx
