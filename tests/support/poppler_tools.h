// PDFs read back by poppler's tools, as a reader of the file sees them.
#pragma once

#include <string>
#include <vector>

namespace qx::test {

// What `command` (pdftotext, pdfinfo, pdffonts, ...) prints for a PDF
// holding `bytes`, its file name given last; pdftotext writes to standard
// output. Standard error is included.
std::string popplerOutput(const std::string& command, const std::string& pdf);

// The pages of pdftotext's output, split at its form feeds.
std::vector<std::string> pagesOf(const std::string& text);

// A page's lines with their blanks taken out: a grid row reads as its letters.
std::vector<std::string> squeezedLines(const std::string& page);

bool hasLine(const std::vector<std::string>& lines, const std::string& wanted);

// A page's text, blank-separated.
std::vector<std::string> wordsOf(const std::string& page);

// A temporary file for the running test: its name holds the process
// number, which keeps test runs of other builds apart.
std::string testTempPath(const std::string& suffix);

}  // namespace qx::test
