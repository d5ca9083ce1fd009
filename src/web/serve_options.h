// What `serve` is given, and how it fails to start.
#pragma once

#include <string>

#include "web/listen_address.h"

namespace qx::web {

struct ServeOptions {
  ListenAddress listen;
  int workers = 0;  // puzzles made at once; 0: one for each processor
  bool quiet = false;
};

// The server could not start; the message names the address.
struct ServeFailure {
  std::string message;
};

}  // namespace qx::web
