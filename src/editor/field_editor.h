// The one-line text entry that every typed answer passes through.
#pragma once

#include <string>

#include "state/program_state.h"

namespace qx {

// A field as its caller describes it to the editor.
struct FieldDescription {
  int row = 0;                  // row of the field's first character
  int col = 0;                  // column of the field's first character
  int maxLen = 0;               // most characters; 0 = no limit
  bool upperCase = false;       // a-z typed are stored as A-Z
  bool digitsOnly = false;      // only 0-9 accepted
  bool navigationKeys = false;  // navigation keys end the edit, named in fieldNavKey
};

// Edits fieldText at (fieldRow, fieldCol) under the field contract in the
// state; returns on Enter, a confirmed Esc, or (in navigation mode) a
// navigation key named in fieldNavKey.
void FieldEditor(ProgramState& s);

// Edits text in the described field and gives back the accepted text.
// The contract fields stay as the edit left them (position, length, text,
// cursor, fieldChanged, fieldNavKey); the digits-only and navigation flags
// are cleared again, so that no later edit inherits them.
std::string EditField(ProgramState& s, const FieldDescription& field, std::string text);

}  // namespace qx
