/*
 * Turns the printer definition into file bytes and back. fieldsOf sets one field order that
 * reading, writing and the field numbers share, and unsavableField applies the reader's rules
 * ahead of a save, so that what passes it comes back from parsePrinterDefinition unchanged.
 */
#include "printer_definition_file.h"

#include <array>

#include "platform/failure.h"
#include "platform/files.h"

namespace qx {

namespace {

std::array<std::string*, 6> fieldsOf(PrinterDefinitionRecord& d) {
  return {&d.printerName,    &d.printerDevice,     &d.tenCpiCodes,
          &d.twelveCpiCodes, &d.doubleWideOnCodes, &d.doubleWideOffCodes};
}

// Must list the fields in the same order as the overload above, or a saved file loads into the
// wrong fields.
std::array<const std::string*, 6> fieldsOf(const PrinterDefinitionRecord& d) {
  return {&d.printerName,    &d.printerDevice,     &d.tenCpiCodes,
          &d.twelveCpiCodes, &d.doubleWideOnCodes, &d.doubleWideOffCodes};
}

bool keepsItsBytes(const std::string& field) {
  // A field of A and LF would be written as A LF CR LF, and the reader would take that CR as data
  // and run on into the next record.
  if (!field.empty() && field.back() == kLF) return false;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == 0) return false;
    if (field[i] == kCR && (i == 0 || field[i - 1] != kLF)) return false;
  }
  return true;
}

}  // namespace

PrinterDefinitionRecord DefaultPrinterDefinition() {
  PrinterDefinitionRecord d;
  d.printerName = "Okidata microline";
  d.printerDevice = "LPT1:";
  d.tenCpiCodes = std::string(1, 30);
  d.twelveCpiCodes = std::string(1, 28);
  d.doubleWideOnCodes = std::string(1, 31);
  return d;
}

PrinterDefinitionRecord parsePrinterDefinition(const std::string& bytes) {
  PrinterDefinitionRecord d;
  size_t pos = 0;
  for (std::string* field : fieldsOf(d)) {
    // An empty field still has its CR LF, so a file of five records fails here on the sixth.
    if (pos >= bytes.size()) throw PlatformError{err::InputPastEnd};
    size_t start = pos;
    // The test on start lets an empty record end at once: its CR follows the LF of the line end
    // before, which would otherwise make it data.
    while (pos < bytes.size() && !(bytes[pos] == kCR && (pos == start || bytes[pos - 1] != kLF))) {
      if (bytes[pos] != 0) *field += bytes[pos];
      ++pos;
    }
    if (pos < bytes.size()) ++pos;  // the ending CR
    if (pos < bytes.size() && bytes[pos] == kLF) ++pos;
  }
  return d;
}

std::string formatPrinterDefinition(const PrinterDefinitionRecord& definition) {
  std::string bytes;
  for (const std::string* field : fieldsOf(definition)) bytes += *field + kLineEnd;
  return bytes;
}

int unsavableField(const PrinterDefinitionRecord& definition) {
  auto fields = fieldsOf(definition);
  for (int i = 0; i < 6; ++i)
    if (!keepsItsBytes(*fields[i])) return i + 1;
  return 0;
}

const char* printerFieldName(int field) {
  static const char* const names[] = {
      "Printer Name",           "Printer Device",          "10 Characters per Inch",
      "12 Characters per Inch", "Double Width Characters", "Double Wide Off"};
  if (field < 1 || field > 6) throw PlatformError{err::SubscriptOutOfRange};
  return names[field - 1];
}

}  // namespace qx
