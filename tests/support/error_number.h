// The error number a call fails with.
#pragma once

#include "platform/failure.h"

namespace qx::test {

// The PlatformError's number, or 0 when the call succeeds.
template <class Call>
int errorNumberOf(Call&& call) {
  try {
    call();
  } catch (const PlatformError& e) {
    return e.code;
  }
  return 0;
}

}  // namespace qx::test
