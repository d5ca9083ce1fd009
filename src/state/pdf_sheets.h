// The current puzzle drawn as printable sheets. The drawing needs the
// renderers, which lie above printing; so printing asks through this, and
// the program's builder installs the renderers' own into the state.
#pragma once

#include <optional>
#include <string>

namespace qx {

struct ProgramState;

class PdfSheets {
 public:
  virtual ~PdfSheets() = default;
  // `copies` sheets of the puzzle, then its answer key, as one PDF stamped
  // with creationDate (seconds since the epoch); nothing when the state
  // holds no finished puzzle of its word list. Throws PlatformError.
  virtual std::optional<std::string> draw(const ProgramState& s, int copies,
                                          long long creationDate) const = 0;
};

}  // namespace qx
