// Where the server listens, as --listen names it, and the address it prints.
#include "web/listen_address.h"

#include <gtest/gtest.h>

namespace qx::web {
namespace {

TEST(ListenAddress, HostAndPortAsTyped) {
  const struct {
    const char* typed;
    std::optional<ListenAddress> address;
  } cases[] = {
      {"127.0.0.1:8080", ListenAddress{"127.0.0.1", 8080}},
      {"0.0.0.0:0", ListenAddress{"0.0.0.0", 0}},
      {"localhost:65535", ListenAddress{"localhost", 65535}},
      {"[::1]:8080", ListenAddress{"::1", 8080}},
      {"localhost:65536", std::nullopt},
      {"localhost", std::nullopt},
      {":8080", std::nullopt},
      {"localhost:", std::nullopt},
      {"localhost:-1", std::nullopt},
      {"::1:8080", std::nullopt},  // an IPv6 host goes in brackets
      {"[]:8080", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(listenAddressNamed(c.typed), c.address) << c.typed;
  EXPECT_EQ(pageAddress("127.0.0.1", 8080), "http://127.0.0.1:8080/");
  EXPECT_EQ(pageAddress("::1", 41234), "http://[::1]:41234/");
}

}  // namespace
}  // namespace qx::web
