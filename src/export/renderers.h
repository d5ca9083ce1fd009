// The finished puzzle as a printable sheet, a text, or data. Pure functions:
// a puzzle in, bytes out; nothing is read from files, the clock or the
// environment.
#pragma once

#include <string>

#include "export/finished_puzzle.h"

namespace qx {

enum class Paper { A4, Letter };

// UTF-8 with LF line ends. With the key, a second part: "Answer key" and the
// grid with the fill cells shown as '.'.
std::string renderText(const FinishedPuzzle& p, bool withKey);

// The name of direction d (1 to 8) in the JSON: "right", "up-left", ...,
// named from the placers' own steps.
std::string directionName(int d);

// {"title", "cols", "rows", "grid", "words": [{"word", "start", "direction", "cells"}]}.
std::string renderJson(const FinishedPuzzle& p);

// One page: the puzzle sheet, or the answer key page.
std::string renderSvg(const FinishedPuzzle& p, Paper paper, bool keyPage);

// The last second a PDF date, with its four-digit year, can give:
// 9999-12-31 23:59:59 UTC.
inline constexpr long long kLatestPdfDate = 253402300799;

// The puzzle sheet, and with the key a second page. creationDate, in seconds
// since the epoch up to kLatestPdfDate, is stamped as both the creation and
// the modification date.
std::string renderPdf(const FinishedPuzzle& p, Paper paper, bool withKey, long long creationDate);

}  // namespace qx
