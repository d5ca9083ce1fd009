/*
 * Parses HOST:PORT text into a host and port, or nothing when malformed, and builds the browser
 * address from such a pair; an IPv6 host loses its brackets going in and regains them coming out.
 */
#include "web/listen_address.h"

#include "make/setting_values.h"

namespace qx::web {

namespace {
constexpr int kMostPort = 65535;
}

std::optional<ListenAddress> listenAddressNamed(std::string_view text) {
  // The last colon counts: "[::1]:8080" splits into "[::1]" and "8080".
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  else if (host.find(':') != std::string_view::npos)
    return std::nullopt;  // an IPv6 host goes in brackets
  const auto port = wholeNumber(text.substr(colon + 1), 0, kMostPort);
  if (host.empty() || !port) return std::nullopt;
  return ListenAddress{std::string(host), static_cast<int>(*port)};
}

std::string pageAddress(const std::string& host, int port) {
  const bool v6 = host.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

}  // namespace qx::web
