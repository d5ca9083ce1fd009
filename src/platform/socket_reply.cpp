#include "platform/socket_reply.h"

#include <sys/socket.h>
#include <unistd.h>

namespace qx {

void replyAndClose(int socket, std::string_view bytes) {
  [[maybe_unused]] const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  // Unread request bytes would turn the close into a reset that can
  // overtake the reply: the sending side is shut first and what has
  // arrived is read away.
  ::shutdown(socket, SHUT_WR);
  char discard[4096];
  while (::recv(socket, discard, sizeof discard, MSG_DONTWAIT) > 0) {
  }
  ::close(socket);
}

}  // namespace qx
