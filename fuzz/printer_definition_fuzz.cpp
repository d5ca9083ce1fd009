// The printer definition reader on arbitrary bytes. Only a file too short
// for six records is refused; a definition whose fields can all be kept
// loads back exactly as it is saved.
#include "fuzz_check.h"
#include "platform/failure.h"
#include "printing/printer_definition_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::PrinterDefinitionRecord definition;
  try {
    definition = qx::parsePrinterDefinition(qx::fuzz::bytesOf(data, size));
  } catch (const qx::PlatformError& e) {
    qx::fuzz::require(e.code == qx::err::InputPastEnd, "a short file is refused with error 62");
    return 0;
  }
  if (qx::unsavableField(definition) != 0) return 0;
  const std::string saved = qx::formatPrinterDefinition(definition);
  qx::fuzz::require(qx::parsePrinterDefinition(saved) == definition,
                    "a savable definition loads back as saved");
  return 0;
}
