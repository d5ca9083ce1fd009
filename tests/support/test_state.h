// A ProgramState on fakes, with the start-up values given.
#pragma once

#include "state/program_state.h"
#include "support/fakes.h"
#include "support/scripted_console.h"

namespace qx::test {

struct TestState {
  ScriptedConsole console;
  MemoryFiles files;
  RecordingPrinter printer;
  FixedClock clock;
  ScriptedRandom random;
  ProgramState s{console, files, printer, clock, random};

  // Start-up values, as after the notice was accepted; with
  // handlerOn, the error handler is switched on too.
  explicit TestState(bool handlerOn = true);
};

}  // namespace qx::test
