// The letters a make's fill draws, and how often each: the list's own
// letters, as often as the entries hold them, or a language's, by their
// shares of its running text.
#pragma once

#include <vector>

#include "engine/fill.h"
#include "make/fill_languages.h"
#include "make/grid_letters.h"
#include "make/puzzle.h"

namespace qx {

// `evenly`: each of the list's letters as often as another.
engine::FillAlphabet listFillAlphabet(const std::vector<Entry>& entries, bool evenly = false);

// A Latin language's letters folded as the rule folds a list's (Ñ as N).
engine::FillAlphabet languageFillAlphabet(const FillLanguage& language, LettersRule rule);

}  // namespace qx
