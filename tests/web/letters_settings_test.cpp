// The page's settings of letters: a list, its words to avoid and its
// message are read with the letters rule whatever the order of the fields.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/cp437.h"
#include "web/api.h"
#include "web/settings.h"

namespace qx::web {
namespace {

using Json = nlohmann::json;

TEST(WebLetters, EveryListOfTheRequestIsReadWithItsLettersRule) {
  // "avoid" and "message" come before "letters" in the object and in its order of names.
  const std::string body =
      R"({"avoid": "ñoño", "message": "Olé", "letters": "keep", "words": "niño\nmañana"})";
  const auto read = readSettings(body);
  ASSERT_TRUE(std::holds_alternative<MakeSettings>(read));
  const MakeSettings& s = std::get<MakeSettings>(read);
  EXPECT_EQ(utf8Of(s.avoid->words.at(0)), "ÑOÑO");
  EXPECT_EQ(utf8Of(s.message->letters), "OLÉ");
  EXPECT_EQ(utf8Of(s.words->words.at(0)), "NIÑO");
}

TEST(WebLetters, APuzzleOfKeptLettersShowsThemAndNoPuzzleFileHoldsThem) {
  const Json settings = {{"words", "niño\nmañana\nárbol\n"}, {"letters", "keep"}, {"seed", 4}};
  const Answer made = answerRequest(Request{"POST", "/api/puzzle", settings.dump(), 1, kMakeBudgetMs});
  ASSERT_EQ(made.status, 200) << made.body;
  std::string grid;
  const Json answer = Json::parse(made.body);
  for (const Json& row : answer["grid"]) grid += row.get<std::string>();
  EXPECT_NE(grid.find("Ñ"), std::string::npos);
  const Answer file = answerRequest(Request{"POST", "/api/puz", settings.dump(), 1, kMakeBudgetMs});
  EXPECT_EQ(file.status, 400);
  EXPECT_NE(file.body.find("holds the letters A to Z alone"), std::string::npos) << file.body;
}

}  // namespace
}  // namespace qx::web
