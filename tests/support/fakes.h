// Stand-ins for the clock, the random draws, files and the printer.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"

namespace qx::test {

// The fixed clock's seconds since midnight, so also the seed that start-up
// draws from it.
inline constexpr double kClockSeconds = 3600.0;

class FixedClock : public Clock {
 public:
  std::string date = "12-23-2026";
  double seconds = kClockSeconds;
  int64_t epochSeconds = 1797987600;  // 2026-12-23 01:00 UTC
  std::string dateText() override { return date; }
  double secondsSinceMidnight() override { return seconds; }
  int64_t secondsSinceEpoch() override { return epochSeconds; }
};

// Gives the scripted draws first, then those of a seeded generator.
class ScriptedRandom : public Random {
 public:
  void draws(const std::vector<double>& values) { draws_.insert(draws_.end(), values.begin(), values.end()); }
  void seed(double value) override { fallback_.seed(value); }
  double next() override {
    if (draws_.empty()) return fallback_.next();
    double r = draws_.front();
    draws_.pop_front();
    return r;
  }

 private:
  std::deque<double> draws_;
  SeededRandom fallback_;
};

// Files in memory, keyed by the name as given. failNext makes the next
// operations throw the given error numbers, one each (one for each file of
// a set written together). A read keeps to its bound as the real files do.
class MemoryFiles : public Files {
 public:
  std::map<std::string, std::string> content;
  std::deque<int> failNext;
  std::vector<DirectoryEntry> entries;  // what list() gives
  int closeAllCalls = 0;

  std::string readAll(const std::string& name, uint64_t mostBytes) override;
  void writeAllTogether(const std::vector<WholeFile>& files) override;
  uint64_t lengthCreating(const std::string& name) override;
  std::vector<DirectoryEntry> list(const std::string& pattern) override;
  void closeAll() override { ++closeAllCalls; }

 private:
  void maybeFail();
};

// Records each printed copy. failNext makes the next calls throw.
class RecordingPrinter : public PrinterPort {
 public:
  std::vector<std::string> copies;   // finished copies
  std::vector<std::string> devices;  // device of each open
  std::string current;
  bool isOpen = false;
  std::deque<int> failNext;

  void open(const std::string& device) override;
  void send(const std::string& bytes) override;
  void close() override;

 private:
  void maybeFail();
};

}  // namespace qx::test
