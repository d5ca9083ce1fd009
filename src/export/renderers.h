// The finished puzzle as a printable sheet, a text, or data. Pure functions:
// a puzzle in, bytes out; nothing is read from files, the clock or the
// environment.
#pragma once

#include <string>
#include <vector>

#include "make/limits.h"
#include "make/puzzle.h"
#include "make/sheet_options.h"

namespace qx {

// UTF-8 with LF line ends; a shaped grid's cells outside its shape blank.
// With the key, a second part: "Answer key", the grid with the fill cells
// shown as '.' (a hidden message's letters in the other case), where each
// word starts, and the message.
std::string renderText(const Puzzle& p, bool withKey, const SheetOptions& options = {});

// {"title", "cols", "rows", "grid", "directions", "words": [{"word", "start", "direction", "cells"}]};
// several puzzles as an array of those. A shaped grid's rows hold a blank
// for each cell outside the shape, and "mask" gives its rows of "#" (a
// cell) and "." (none); a hidden message is "message": {"text", "letters",
// "cells"}, its letters' cells in their order.
std::string renderJson(const Puzzle& p);
std::string renderJson(const std::vector<Puzzle>& puzzles);

// One page: the puzzle sheet, or the answer key page.
std::string renderSvg(const Puzzle& p, const SheetOptions& options, bool keyPage);

// The date stamped into a PDF when nothing gives one: 1991-04-07 00:00 UTC.
inline constexpr long long kFixedCreationDate = 670982400;

// The last second a PDF date, with its four-digit year, can give:
// 9999-12-31 23:59:59 UTC.
inline constexpr long long kLatestPdfDate = 253402300799;

// The puzzle sheet, `copies` times (at least 1), and with the key a last
// page. creationDate, in seconds since the epoch up to kLatestPdfDate, is
// stamped as both the creation and the modification date.
std::string renderPdf(const Puzzle& p, const SheetOptions& options, bool withKey, long long creationDate,
                      int copies = 1);

// A puzzle of a set that does not fit its share of a page at a legible size.
struct SheetDoesNotFit {
  int number;  // from 1, in the set's order
};

// A set of puzzles in one PDF: the sheets, then (with the key) the keys,
// each numbered and titled, `perPage` to a page (1 or kMostSheetsPerPage).
// A single puzzle gives renderPdf's pages. Throws SheetDoesNotFit.
std::string renderPdfSet(const std::vector<Puzzle>& puzzles, const SheetOptions& options, bool withKey,
                         int perPage, long long creationDate);

}  // namespace qx
