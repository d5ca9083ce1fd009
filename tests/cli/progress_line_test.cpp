#include "cli/progress_line.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(ProgressLine, ShowsAfterHalfASecondAtMostTenTimesASecond) {
  ProgressLine line(1000);
  struct Step {
    int64_t now;
    bool shows;
  };
  const Step steps[] = {
      {1000, false}, {1499, false},  // a short search shows nothing
      {1500, true},  {1560, false}, {1599, false}, {1600, true}, {1650, false}, {1999, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.now);
    EXPECT_EQ(line.update(s.now, 10, 2).has_value(), s.shows);
  }
}

TEST(ProgressLine, EachLineOverwritesTheLastAndTheEraseBlanksIt) {
  ProgressLine line(0);
  EXPECT_EQ(line.erase(), "");  // nothing shown, nothing to erase
  const std::string first = *line.update(2500, 123456, 789);
  EXPECT_EQ(first, "\rqx_grid: searching: 123456 candidates, 789 backtracks, 2.5 s");
  const std::string second = *line.update(2600, 7, 0);
  // Shorter than the first: padded so that no tail of it stays.
  EXPECT_EQ(second, "\rqx_grid: searching: 7 candidates, 0 backtracks, 2.6 s" +
                        std::string(first.size() - 1 - 53, ' '));
  EXPECT_EQ(line.erase(), "\r" + std::string(first.size() - 1, ' ') + "\r");
  EXPECT_EQ(line.erase(), "");
}

TEST(ProgressLine, ABarShowsAfterItsOwnFirstIntervalWithTheStepsDone) {
  ProgressLine line(0, 1000);
  EXPECT_FALSE(line.bar(999, 10, 100, "steps"));  // a book of less than a second shows nothing
  EXPECT_EQ(*line.bar(1000, 10, 100, "steps"), "\rqx_grid: [###...........................] 10 of 100 steps");
  EXPECT_FALSE(line.bar(1050, 50, 100, "steps"));
  const std::string full = "qx_grid: [##############################] 100 of 100 steps";
  EXPECT_EQ(*line.bar(1100, 100, 100, "steps"), "\r" + full);
  EXPECT_EQ(line.erase(), "\r" + std::string(full.size(), ' ') + "\r");
}

}  // namespace
}  // namespace qx
