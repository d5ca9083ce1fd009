#include "platform/listening_socket.h"

#include <sys/socket.h>

namespace qx {

void prepareListeningSocket(int socket) {
  const int on = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);  // and no SO_REUSEPORT: one server a port
}

void widenListenBacklog(int socket, int backlog) {
  ::listen(socket, backlog);
}  // again: only the queue changes

}  // namespace qx
