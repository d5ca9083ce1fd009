#include "export/puzzle_pdf_sheets.h"

#include "export/finished_puzzle.h"
#include "export/renderers.h"
#include "files/puzzle_file.h"

namespace qx {

std::optional<std::string> PuzzlePdfSheets::draw(const ProgramState& s, int copies,
                                                 long long creationDate) const {
  FinishedPuzzle p;
  try {
    p = finishedPuzzleOf(recordFromState(s));
  } catch (const PlatformError&) {
    return std::nullopt;  // no puzzle, one the search left unfinished, or a list changed since
  }
  return renderPdf(p, SheetOptions{}, true, creationDate, copies);
}

}  // namespace qx
