// A server's listening socket: how it is bound, and the system's queue of
// connections not yet accepted on it.
#pragma once

namespace qx {

// Before the bind: the address may be taken again at once after an earlier
// server on it has ended, but a second server cannot take it while the
// first still listens.
void prepareListeningSocket(int socket);

// Lets up to `backlog` connections wait to be accepted (the system may cap
// it), so that a burst of clients is queued rather than refused or left
// half-open.
void widenListenBacklog(int socket, int backlog);

}  // namespace qx
