// How a command-line run ends early: a message and its exit status, and
// the wording the commands share for files and fonts.
#pragma once

#include <string>

#include "export/sheet_font_files.h"
#include "platform/process_io.h"

namespace qx {

// A message and the exit status it ends the run with.
struct Refusal {
  int status;
  std::string message;
};

// "cannot read NAME: file not found (error 53)".
std::string fileFailureText(const char* verb, const std::string& path, int code);

// The refusal for a font file the sheets cannot be drawn without: none
// found, or one that cannot be read.
Refusal sheetFontRefusal(const SheetFontMissing& f);
Refusal sheetFontRefusal(const SheetFontFailure& f);

// The date stamped into a PDF: SOURCE_DATE_EPOCH where set, else
// kFixedCreationDate. Throws Refusal for a value that is no date.
long long pdfCreationDate(ProcessIo& io);

}  // namespace qx
