// The settings of a puzzle as the web page sends them: one JSON object,
// read against the settings table that the command line's options are
// built from, so both take the same values and refuse the same ones.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "make/settings.h"

namespace qx::web {

// What is wrong with a request: the message and, for a fault in the word
// list, its line (from 1) and the entry as typed.
struct RequestProblem {
  std::string error;
  int line = 0;
  std::string entry;
};

// The settings of a request body, or its first problem.
std::variant<MakeSettings, RequestProblem> readSettings(std::string_view body);

// A problem with the settings in the page's words: its fields' names.
RequestProblem pageProblem(const SettingProblem& problem);

}  // namespace qx::web
