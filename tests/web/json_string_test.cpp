// Text as a JSON string: read back, it is the text again, wherever the
// characters to escape stand among the eight-byte blocks.
#include "web/json_string.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace qx::web {
namespace {

std::string inArray(std::string_view text) {
  std::string out = "[";
  appendJsonString(out, text);
  return out + "]";
}

TEST(JsonString, EveryCharacterToEscapeAtEveryPlaceOfABlockReadsBack) {
  std::string escaped = "\"\\";
  for (char c = 0; c < 0x20; ++c) escaped += c;
  for (const char c : escaped + " !#[]\x7f")  // and their neighbours, which go in as they are
    for (size_t length : {1, 7, 8, 9, 16, 17})
      for (size_t at = 0; at < length; ++at) {
        std::string text(length, 'a');
        text[at] = c;
        const auto read = nlohmann::json::parse(inArray(text));
        ASSERT_EQ(read.at(0).get<std::string>(), text)
            << "byte " << int(c) << " at " << at << " of " << length;
      }
}

TEST(JsonString, TextWithNothingToEscapeGoesInAsItIs) {
  for (const std::string text :
       {"", "<svg width='1pt'/>", "caf\xc3\xa9 \xe2\x86\x97 na\xc3\xafve and more than eight"})
    EXPECT_EQ(inArray(text), "[\"" + text + "\"]");
  EXPECT_EQ(inArray("a\"b\\c\nd\x01"), R"(["a\"b\\c\nd\u0001"])");
}

}  // namespace
}  // namespace qx::web
