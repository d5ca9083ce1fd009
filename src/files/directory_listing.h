// The File menu's directory listing: the program lists the matching entries
// itself, laid out like the DOS directory command; the mask never reaches a
// shell.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "state/program_state.h"

namespace qx {

// A mask split into its name pattern and its switches. Every "/" starts a
// switch (names never hold one), with or without a blank before it; a switch
// runs to the next blank or "/". "/W" asks for the wide layout, other
// switches are ignored. The pattern is the remaining words joined by one
// blank, so "*.PUZ & TOUCH X" is one pattern that matches nothing.
struct DirectoryMask {
  std::string pattern;
  bool wide = false;
};
DirectoryMask splitDirectoryMask(const std::string& mask);

// The lines of one listing, without line ends:
//   a blank line, " Directory of <dir>" (the pattern's directory part, "."
//   when it names none), a blank line; then the entries in the order given,
//   either five columns of 16 characters a row with directories in brackets
//   (a longer name takes as many columns as it needs), or one entry a line:
//   8.3 names as name and extension in 12 columns (other names in full),
//   "<DIR>" or the size right-aligned, the date mm-dd-yy and the time as
//   h:mm with a or p (the modification time, in UTC); last the count, as in
//   "        3 File(s)".
std::vector<std::string> directoryListingLines(const std::string& pattern,
                                               const std::vector<DirectoryEntry>& entries, bool wide);

// Asks for the mask (kept in directoryMask), lists the matches below the
// header and waits for a key.
void DirectoryListing(ProgramState& s);

}  // namespace qx
