/*
 * Runs the engine's search over the listed words while a screen object watches it, stores the
 * outcome in the program state, then fills the grid or reports failure according to how the search
 * ended.
 */
#include "puzzle/placement_search.h"

#include "engine/search_loop.h"
#include "puzzle/puzzle_display.h"
#include "puzzle/puzzle_values.h"
#include "puzzle/search_screen.h"
#include "screen/screen_common.h"
#include "state/grid_cells.h"

namespace qx {

namespace {

void notPossible(ProgramState& s) {
  Console& c = s.console;
  c.locate(24, 34);
  c.setColour(s.warningColour, 0);
  c.write("Not Possible");
  c.locate(25, 34);
  c.setColour(s.highlightColour, 0);
  // Takes columns 34 to 58; no line end follows, so the cursor stays on this row during the wait.
  c.write("Press any key to continue");
  c.setNormalColour();
  WaitForKey(s);
}

}  // namespace

engine::SearchResult PlacementSearch(ProgramState& s) {
  const std::vector<std::string> words = listedWords(s);
  engine::SearchSettings settings;
  settings.backtrackMark = s.backtrackMark;
  SearchScreen screen(s, words);
  // The screen's own type, so that its every-candidate calls are inlined.
  engine::SearchResult result =
      engine::searchWith(engineWords(words), {s.gridCols, s.gridRows}, settings, s.random, screen);
  // Must come before RandomFill, which takes its grid from the state, not from the result.
  storeSearchResult(s, words, result);
  if (result.end == engine::SearchEnd::made) RandomFill(s);
  if (result.end == engine::SearchEnd::notPossible) notPossible(s);
  return result;
}

}  // namespace qx
