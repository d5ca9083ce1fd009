// The bytes of "Qx_Grid.Prt": six records of raw bytes, each ended by CR LF,
// in the order of the PrinterDefinitionRecord's fields.
#pragma once

#include <cstdint>
#include <string>

#include "state/state_types.h"

namespace qx {

inline constexpr char kPrinterDefinitionFile[] = "Qx_Grid.Prt";
// The longest printer definition file read (a longer one is error 7): far
// more than six records of the longest fields the screen edits (45 bytes),
// with room for the lines after them that loading ignores.
inline constexpr uint64_t kMostPrinterDefinitionBytes = 64 * 1024;

// The built-in definition, for an Okidata Microline printer.
PrinterDefinitionRecord DefaultPrinterDefinition();

// Reads six records. A record is the bytes up to the next CR that does not
// directly follow a LF of the same record (or up to the end of the file);
// the LF after the ending CR is skipped and bytes 0 are dropped. Bytes after
// the sixth record are ignored. A record that would start at the end of the
// file throws PlatformError{62}.
PrinterDefinitionRecord parsePrinterDefinition(const std::string& bytes);

// The file's content: each field as held, then CR LF.
std::string formatPrinterDefinition(const PrinterDefinitionRecord& definition);

// 1 to 6 for the first field that would not load back as it is held (it
// holds a byte 0, a CR not directly after a LF, or ends in a LF); 0 when
// every field can be kept.
int unsavableField(const PrinterDefinitionRecord& definition);

// The name of field 1 to 6 as its screen label shows it ("Printer Name",
// ...); another number is error 9.
const char* printerFieldName(int field);

}  // namespace qx
