// `qx_grid serve`: the page and its API over HTTP, until SIGINT or SIGTERM.
#pragma once

#include <string>

#include "platform/process_io.h"
#include "web/serve_options.h"

namespace qx::web {

// Listens, prints the address to open on standard output, and serves until
// SIGINT or SIGTERM; then stops taking connections, lets the requests in
// flight finish (up to kDrainSeconds) and returns. Writes one access line
// per request on standard error unless quiet. Throws ServeFailure.
void Serve(const ServeOptions& options, ProcessIo& io);

}  // namespace qx::web
