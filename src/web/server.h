// `qx_grid serve`: the page and its API over HTTP, until SIGINT or SIGTERM.
#pragma once

#include <string>

#include "platform/process_io.h"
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

// Listens, prints the address to open on standard output, and serves until
// SIGINT or SIGTERM; then stops taking connections, lets the requests in
// flight finish (up to kDrainSeconds) and returns. Writes one access line
// per request on standard error unless quiet. Throws ServeFailure.
void Serve(const ServeOptions& options, ProcessIo& io);

}  // namespace qx::web
