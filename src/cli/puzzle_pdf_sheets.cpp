#include "cli/puzzle_pdf_sheets.h"

#include "export/renderers.h"
#include "files/puzzle_file.h"
#include "files/puzzle_record.h"

namespace qx {

std::optional<std::string> PuzzlePdfSheets::draw(const ProgramState& s, int copies,
                                                 long long creationDate) const {
  // The interactive program's puzzle, as a save records it and an export
  // of the saved file reads it back.
  Puzzle p;
  try {
    p = puzzleOf(recordFromState(s));
  } catch (const PlatformError&) {
    return std::nullopt;  // no puzzle, one the search left unfinished, or a list changed since
  }
  return renderPdf(p, SheetOptions{}, true, creationDate, copies);
}

}  // namespace qx
