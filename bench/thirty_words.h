// The 30-word list the load benchmark sends, and the page's request for its
// puzzle with the key, as the web benchmarks make it.
#pragma once

#include <cstdint>
#include <string>

namespace qx::web {

inline constexpr char kThirtyWords[] =
    "apple banana cherry grape lemon mango melon peach pear plum orange kiwi lime olive onion carrot potato "
    "tomato pepper garlic ginger celery radish turnip squash pumpkin spinach lettuce cabbage walnut";

inline std::string thirtyWordsRequest(uint32_t seed) {
  return std::string(R"({"words":")") + kThirtyWords + R"(","title":"Load","key":true,"seed":)" +
         std::to_string(seed) + "}";
}

}  // namespace qx::web
