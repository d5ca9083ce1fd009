// The current puzzle's sheets as the renderers draw them, for a printer
// device that takes a PDF: the same sheet and key as an export of the
// puzzle's saved file.
#pragma once

#include "state/pdf_sheets.h"

namespace qx {

class PuzzlePdfSheets final : public PdfSheets {
 public:
  std::optional<std::string> draw(const ProgramState& s, int copies, long long creationDate) const override;
};

}  // namespace qx
