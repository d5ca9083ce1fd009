// The SVG pages' numbers and path data: as short as SVG's grammar allows,
// and read back by that grammar as the points they were written from.
#include "export/svg_path_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "svg_reading.h"

namespace qx {
namespace {

TEST(SvgPathData, NumbersHaveNoTrailingZerosAndNoZeroBeforeThePoint) {
  struct Case {
    // The value counts steps of 10^-decimals, so 1250 with 2 decimals is 12.5 and 70752 with 7 is
    // .0070752, where the zeros after the point have to stay.
    int64_t steps;
    int decimals;
    const char* text;
  };
  for (const Case& c :
       {Case{0, 2, "0"}, Case{1250, 2, "12.5"}, Case{-5, 2, "-.05"}, Case{100, 2, "1"}, Case{-100, 2, "-1"},
        Case{10, 2, ".1"}, Case{123456, 2, "1234.56"}, Case{-1554, 0, "-1554"}, Case{0, 0, "0"},
        Case{70752, 7, ".0070752"}, Case{10000000, 7, "1"}}) {
    // The text starts with a character of its own to show that appendFixed adds to the string and
    // leaves what is there.
    std::string out = "<";
    // The result tells whether a point was written: true for 1250 over two decimals, false for
    // 100, which comes out as 1.
    const bool point = appendFixed(out, c.steps, c.decimals);
    EXPECT_EQ(out, std::string("<") + c.text) << c.steps << " over 10^" << c.decimals;
    EXPECT_EQ(point, std::string(c.text).find('.') != std::string::npos) << c.text;
  }
  struct Length {
    double points;
    const char* text;
  };
  // Lengths are rounded to hundredths, and a negative one that rounds to nothing must lose its
  // sign too: -0.004 gives 0, not -0.
  for (const Length& l : {Length{0.004, "0"}, Length{-0.004, "0"}, Length{-0.5, "-.5"},
                          Length{12.346, "12.35"}, Length{595.276, "595.28"}}) {
    std::string out;
    appendPoints(out, l.points);
    EXPECT_EQ(out, l.text) << l.points;
  }
}

Path pathOf(std::initializer_list<PathStep> steps) { return Path(steps); }
PathStep move(double x, double y) { return {PathStep::move, {x, y}}; }
PathStep line(double x, double y) { return {PathStep::line, {x, y}}; }
// The control point is given first, in the order path data has it, while PathStep holds the end
// point before its controls.
PathStep quad(Point c, double x, double y) { return {PathStep::quad, {x, y}, c}; }
PathStep curve(Point c1, Point c2, double x, double y) { return {PathStep::curve, {x, y}, c1, c2}; }
PathStep close() { return {PathStep::close}; }

TEST(SvgPathData, StepsAreRelativeAndShortWhereTheGrammarAllows) {
  struct Case {
    const char* what;
    Path path;
    // The grid sets the step to which coordinates are rounded, and with it how far a control point
    // may lie from the mirrored one and still be left out.
    NumberGrid grid;
    // The origin is subtracted from the points: (10, -3) about (4, 0) is written as 6-3.
    Point origin;
    const char* data;
  };
  // In the first case the close takes the pen back to (10, 10), so the move to (40, 40) is written
  // as 30 30, and the line after it needs no letter. In the tolerance case the mirror of (10, 0)
  // about (10, 10) is (10, 20); the control (11, 20) is one step off and becomes t. The reader
  // then holds (10, 20), whose mirror about (0, 20) is (-10, 20); (-8, 20) is two steps off and is
  // written out with q.
  const Case cases[] = {
      {"lines along an axis, repeats without their letter, and a move after a close from the start",
       pathOf({move(10, 10), line(20, 10), line(30, 10), line(30, 30), line(35, 35), line(40, 40), close(),
               move(40, 40), line(45, 45)}),
       kWholeUnits,
       {0, 0},
       "M10 10h10 10v20l5 5 5 5zm30 30 5 5"},
      {"a sign or a second point parts two numbers without a blank",
       pathOf({move(1.5, 0.5), line(2, 0), line(2.5, -0.5)}),
       kHundredths,
       {0, 0},
       "M1.5.5l.5-.5.5-.5"},
      {"a point after a whole number needs its blank", pathOf({move(1, 0.5)}), kHundredths, {0, 0}, "M1 .5"},
      {"quadratic curves that mirror the control point before, as the font's do",
       pathOf({move(0, 0), quad({10, 0}, 10, 10), quad({10, 20}, 0, 20), quad({-10, 20}, -10, 30)}),
       kWholeUnits,
       {0, 0},
       "M0 0q10 0 10 10t-10 10-10 10"},
      {"a mirrored control point within one step of the grid, but not two",
       pathOf({move(0, 0), quad({10, 0}, 10, 10), quad({11, 20}, 0, 20), quad({-8, 20}, -10, 30)}),
       kWholeUnits,
       {0, 0},
       "M0 0q10 0 10 10t-10 10q-8 0-10 10"},
      {"cubic curves",
       pathOf({move(0, 0), curve({0, 5}, {5, 10}, 10, 10), curve({15, 10}, {20, 5}, 20, 0)}),
       kWholeUnits,
       {0, 0},
       "M0 0c0 5 5 10 10 10s10-5 10-10"},
      {"a curve after a line mirrors nothing",
       pathOf({move(0, 0), line(10, 0), quad({20, 0}, 20, 10)}),
       kWholeUnits,
       {0, 0},
       "M0 0h10q10 0 10 10"},
      {"points about an origin", pathOf({move(10, -3), line(12, -3)}), kWholeUnits, {4, 0}, "M6-3h2"},
  };
  for (const Case& c : cases) {
    std::string out;
    appendPathData(out, c.path, c.grid, c.origin);
    EXPECT_EQ(out, c.data) << c.what;
  }
}

TEST(SvgPathData, ThePointsReadBackLieWithinHalfAHundredthOfAPointWithoutAddingUp) {
  // A fixed seed draws the same path on each run, so a failure can be repeated.
  std::mt19937 draw(7);
  std::uniform_real_distribution<double> step(-30, 30);
  std::uniform_int_distribution<int> kind(0, 5);
  Path path;
  Point pen{300, 400};
  // Points are drawn about the pen, which moves on only at the end of the loop, so controls and
  // end lie within 30 of the step's start along each axis.
  const auto next = [&] { return Point{pen.x + step(draw), pen.y + step(draw)}; };
  path.push_back({PathStep::move, pen});
  for (int i = 0; i < 2000; ++i) {
    const int k = kind(draw);
    // Of the six equally likely numbers, 0 and 1 give a line, 2 and 3 a quadratic curve, 4 a cubic
    // one and 5 a move, which turns into a close when i is a multiple of 7.
    PathStep s{k < 2   ? PathStep::line
               : k < 4 ? PathStep::quad
               : k < 5 ? PathStep::curve
                       : PathStep::move,
               next(), next(), next()};
    if (k == 5 && i % 7 == 0) s = {PathStep::close};
    const PathStep& before = path.back();
    if (s.kind == before.kind && (s.kind == PathStep::quad || s.kind == PathStep::curve) && i % 3 != 0) {
      // smooth, as a font's curves mostly are: mirrored, to within a thousandth
      const Point control = s.kind == PathStep::quad ? before.c1 : before.c2;
      // The control before is reflected through the pen, and step / 30000 shifts it by at most
      // 0.001. That is well under the grid's step of 0.01, so the writer can still leave it out.
      s.c1 = {2 * pen.x - control.x + step(draw) / 30000, 2 * pen.y - control.y + step(draw) / 30000};
    }
    if (s.kind != PathStep::close) pen = s.to;
    path.push_back(s);
  }
  std::string data;
  appendPathData(data, path, kHundredths);
  // Both short forms must occur in the data, or the comparison below would prove nothing about
  // mirrored controls.
  EXPECT_TRUE(data.find('t') != std::string::npos && data.find('s') != std::string::npos)
      << "mirrored curves";
  const std::vector<test::PathCommand> read = test::readPathData(data);
  ASSERT_EQ(read.size(), path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    const PathStep& s = path[i];
    const test::PathCommand& c = read[i];
    // The string is indexed by the kind's value, so it relies on the order move, line, curve,
    // quad, close. The short letters h, v, t and s do not appear here, as the reader has already
    // turned them into L, Q and C.
    ASSERT_EQ(c.letter, "MLCQZ"[s.kind]) << i;
    // A close has no points, so back() must not be reached for it.
    if (s.kind == PathStep::close) continue;
    const Point end = c.points.back();
    // Half a step of 0.01 is the most that rounding may cost. It holds after 2000 relative steps
    // only if each offset is taken from the rounded pen, not rounded by itself, which would let
    // the errors add up.
    EXPECT_NEAR(end.x, s.to.x, 0.005 + 1e-9) << i;
    EXPECT_NEAR(end.y, s.to.y, 0.005 + 1e-9) << i;
    if (s.kind == PathStep::quad || s.kind == PathStep::curve) {
      // points[0] is the first control, the one that t and s leave out. It may be off by half a
      // step of rounding plus the one step allowed for mirroring: 0.005 + 0.01.
      EXPECT_NEAR(c.points[0].x, s.c1.x, 0.015 + 1e-9) << i;  // mirrored within a step
      EXPECT_NEAR(c.points[0].y, s.c1.y, 0.015 + 1e-9) << i;
    }
  }
}

}  // namespace
}  // namespace qx
