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

// {"title", "cols", "rows", "grid", "words": [{"word", "start", "direction", "cells"}]}.
std::string renderJson(const FinishedPuzzle& p);

// One page: the puzzle sheet, or the answer key page.
std::string renderSvg(const FinishedPuzzle& p, Paper paper, bool keyPage);

// The puzzle sheet, and with the key a second page. creationDate, in seconds
// since the epoch, is stamped as both the creation and the modification date.
std::string renderPdf(const FinishedPuzzle& p, Paper paper, bool withKey, long long creationDate);

}  // namespace qx
