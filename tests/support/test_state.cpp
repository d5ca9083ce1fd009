/*
 * Gives a ProgramState its start-up values and, if asked, routes failures to ErrorHandler.
 */
#include "support/test_state.h"

#include "app/error_handler.h"
#include "state/initial_state.h"

namespace qx::test {

TestState::TestState(bool handlerOn) {
  InitialiseState(s);
  if (handlerOn) s.guard.install([this](int code) { ErrorHandler(s, code); });
}

}  // namespace qx::test
