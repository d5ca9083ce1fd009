/*
 * Keeps files and printed copies in memory and fails on demand. Each operation defined here first
 * takes one number from its own object's failNext, before it changes anything else, so a failed
 * call leaves the contents as they were. A 0 in the queue lets one operation pass: {0, 5} fails
 * the second.
 */
#include "support/fakes.h"

#include "platform/failure.h"

namespace qx::test {

void MemoryFiles::maybeFail() {
  if (failNext.empty()) return;
  int code = failNext.front();
  failNext.pop_front();
  if (code != 0) throw PlatformError{code};
}

std::string MemoryFiles::readAll(const std::string& name, uint64_t mostBytes) {
  maybeFail();
  auto it = content.find(name);
  if (it == content.end()) throw PlatformError{err::FileNotFound};
  if (it->second.size() > mostBytes) throw PlatformError{err::OutOfMemory};
  return it->second;
}

void MemoryFiles::writeAllTogether(const std::vector<WholeFile>& files) {
  for (size_t i = 0; i < files.size(); ++i) {
    try {
      maybeFail();
    } catch (const PlatformError& e) {
      // The index tells which file failed; with {0, 5} queued it is 1. Nothing is stored until
      // every file has passed.
      throw FileSetFailure{{e.code}, i};
    }
  }
  for (const WholeFile& f : files) content[f.name] = f.bytes;
}

uint64_t MemoryFiles::lengthCreating(const std::string& name) {
  maybeFail();
  // Indexing the map creates a missing file as empty, which gives length 0.
  return content[name].size();
}

std::vector<DirectoryEntry> MemoryFiles::list(const std::string&) {
  maybeFail();
  return entries;
}

void RecordingPrinter::maybeFail() {
  if (failNext.empty()) return;
  int code = failNext.front();
  failNext.pop_front();
  if (code != 0) throw PlatformError{code};
}

void RecordingPrinter::open(const std::string& device) {
  maybeFail();
  devices.push_back(device);
  current.clear();
  isOpen = true;
}

void RecordingPrinter::send(const std::string& bytes) {
  maybeFail();
  current += bytes;
}

void RecordingPrinter::close() {
  maybeFail();
  copies.push_back(current);
  current.clear();
  isOpen = false;
}

}  // namespace qx::test
