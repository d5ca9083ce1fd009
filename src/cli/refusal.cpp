/*
 * Words the refusals that end a command-line run and settles the date stamped into a PDF. File and
 * font failures draw on one table from error code to text and end with the status for a failed
 * file. The font refusals are returned to the caller, while a malformed date is thrown from here
 * with the status for bad use.
 */
#include "cli/refusal.h"

#include "cli/command_line.h"
#include "export/renderers.h"
#include "make/setting_values.h"
#include "make/word_list_file.h"

namespace qx {
namespace {

const char* errorText(int code) {
  switch (code) {
    case err::FileNotFound: return "file not found";
    case err::PathNotFound: return "path not found";
    case err::PermissionDenied: return "permission denied";
    case err::DiskFull: return "disk full";
    case err::TooManyFiles: return "too many files";
    // Both codes share one text; the number that fileFailureText appends still tells them apart.
    case err::BadFileName:
    case err::BadFileNameOrNumber: return "bad file name";
    case err::DeviceUnavailable: return "device unavailable";
    case err::DeviceIoError: return "device I/O error";
    case err::OutOfMemory: return "longer than any such file";  // reads are bounded by what the file can hold
    default: return "path/file access error";
  }
}

}  // namespace

std::string fileFailureText(const char* verb, const std::string& path, int code) {
  return std::string("cannot ") + verb + " " + printableText(path) + ": " + errorText(code) + " (error " +
         std::to_string(code) + ")";
}

Refusal sheetFontRefusal(const SheetFontMissing& f) {
  return {exit_status::fileFailed, "cannot find the font file " + f.path +
                                       ", which the sheets are drawn in: install the package " +
                                       kSheetFontPackage};
}

Refusal sheetFontRefusal(const SheetFontFailure& f) {
  return {exit_status::fileFailed, fileFailureText("read", f.path, f.code) +
                                       "; the sheets need the DejaVu fonts (" + kSheetFontPackage + ")"};
}

long long pdfCreationDate(ProcessIo& io) {
  const auto epoch = io.environment("SOURCE_DATE_EPOCH");
  // Without the variable the date is a constant, so it does not vary with the time of the run.
  if (!epoch) return kFixedCreationDate;
  // The upper bound keeps the year within the four digits a PDF date has room for, and the result
  // within a long long.
  const std::optional<uint64_t> seconds = wholeNumber(*epoch, 0, kLatestPdfDate);
  if (!seconds)
    throw Refusal{exit_status::badUse, "SOURCE_DATE_EPOCH " + printableText(*epoch) +
                                           ": not a whole number of seconds up to " +
                                           std::to_string(kLatestPdfDate) + ", the end of the year 9999"};
  return static_cast<long long>(*seconds);
}

}  // namespace qx
