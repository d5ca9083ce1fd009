// The limits of a puzzle made by the command line or the web page, each
// named once, and the limits of the interactive program that its puzzle
// file and its screens impose.
#pragma once

#include <cstdint>

#include "engine/grid.h"

namespace qx {

// The fill: the percentage of the grid the words should fill.
inline constexpr int kLeastFill = 1, kMostFill = 999, kDefaultFill = 80;
inline constexpr uint32_t kMostSeed = UINT32_MAX;
// Searches in all while the search ends Not Possible.
inline constexpr int kMostTries = 10000;
// The directions by level: 1 across and down, 2 also the two diagonals to
// the right going down and up, 3 all eight (the program's own).
inline constexpr int kLeastLevel = 1, kMostLevel = 3, kDefaultLevel = kMostLevel;
// A grid fixed by its size has from kLeastFixedSide to engine::kMostGridSide
// cells a side.
inline constexpr int kLeastFixedSide = 2;
// A class set: up to this many different puzzles of the same words.
inline constexpr int kMostSetPuzzles = 100;
// Sheets on a page: one, or two small ones side by side.
inline constexpr int kMostSheetsPerPage = 2;

// A word fits the largest grid the engine makes; a sheet holds the list.
inline constexpr int kMostWordLetters = engine::kMostGridSide;
inline constexpr int kMostWordsToPlace = 150;
// A word list longer than this is no word list (notes included, it is far
// beyond 150 words of 40 letters).
inline constexpr uint64_t kMostWordListBytes = 1 << 20;
// A shape's file: a mask of kMostMaskSide a side, as text or as a PNG image.
inline constexpr uint64_t kMostShapeFileBytes = 8 << 20;

// The least side of a roomy square grid where words run in up to two
// directions (level 1), up to four (level 2), and more (level 3).
inline constexpr int kLeastRoomySide[] = {10, 12, 15};
// The candidates the placer may scan for one seed.
inline constexpr uint64_t kPlacerCandidateBudget = 4'000'000;
// The same where the free cells must be exactly a message's: an arrangement
// either comes soon or another seed, or a grid a step larger, does better.
inline constexpr uint64_t kMessagePlacerCandidateBudget = 400'000;

// Searches with the next seeds while copies of placed letters remain.
inline constexpr int kMostCopySearches = 20;
// The candidates one search may scan before it gives up on its seed; the
// screens' own search has no budget.
inline constexpr uint64_t kSearchCandidateBudget = 400'000;
// Seeds whose search spends its budget at one size before a grid that is
// not fixed grows by one row or column; where it cannot grow, the seeds
// searched in all (or the tries, if more).
inline constexpr int kSeedsPerGridSize = 3;

// The interactive program: a grid has at most this many columns and rows,
// its sorting screen holds this many words (23 in the first column, 24 in
// each of the other three), and its header and printed page are laid out
// for titles of at most this many characters.
inline constexpr int kLargestGridSide = 19;
inline constexpr int kSortScreenSlots = 95;
inline constexpr int kMostTitleLength = 39;

}  // namespace qx
