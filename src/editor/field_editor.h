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
  bool navigationKeys = false;  // navigation keys end the edit, named in FieldResult::navKey
};

// What one edit gives back.
struct FieldResult {
  std::string text;      // the accepted text; the initial one after a confirmed Esc
  bool changed = false;  // the text differs from the initial one
  std::string navKey;    // the navigation key that ended the edit ("HOME", "LF", ...), or empty
};

// Edits text in the described field until Enter, a confirmed Esc, or (with
// navigationKeys) a navigation key. The insert or overtype mode, the cursor
// and the middle tab stop stay in the state for the next edit.
FieldResult EditField(ProgramState& s, const FieldDescription& field, std::string text);

}  // namespace qx
