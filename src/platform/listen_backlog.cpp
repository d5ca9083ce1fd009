#include "platform/listen_backlog.h"

#include <sys/socket.h>

namespace qx {

void widenListenBacklog(int socket, int backlog) {
  ::listen(socket, backlog);
}  // again: only the queue changes

}  // namespace qx
