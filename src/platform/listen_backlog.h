// The system's queue of connections not yet accepted on a listening socket.
#pragma once

namespace qx {

// Lets up to `backlog` connections wait to be accepted (the system may cap
// it), so that a burst of clients is queued rather than refused or left
// half-open.
void widenListenBacklog(int socket, int backlog);

}  // namespace qx
