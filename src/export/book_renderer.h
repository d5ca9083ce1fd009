// A puzzle book as one PDF: its pages as book_layout.h lays them out, the
// puzzles drawn as their sheets are and the solutions as their keys, in
// opaque greys.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "export/book_layout.h"

namespace qx {

// Called after each page is drawn with the pages drawn and the pages in all.
using BookProgress = std::function<void(int drawn, int pages)>;

// Every page is laid out before any is drawn. creationDate is stamped as
// in renderPdf. Throws BookPageDoesNotFit, SheetFontFailure.
std::string renderBook(const std::vector<BookPuzzle>& book, const BookOptions& options,
                       long long creationDate, const BookProgress& progress = {});

}  // namespace qx
