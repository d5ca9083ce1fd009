// Where the server listens: HOST:PORT as --listen names it, "[::1]:8080"
// for an IPv6 host; port 0 asks the system for a free port.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx::web {

struct ListenAddress {
  std::string host = "127.0.0.1";  // only this machine, unless another host is named
  int port = 8080;
  bool operator==(const ListenAddress&) const = default;
};

std::optional<ListenAddress> listenAddressNamed(std::string_view text);

// The address to open in a browser: "http://127.0.0.1:8080/".
std::string pageAddress(const std::string& host, int port);

}  // namespace qx::web
