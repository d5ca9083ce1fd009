#include "make/shape_outlines.h"

#include <cmath>

namespace qx {

namespace {

using Ring = Shape::Ring;
using Point = Shape::Point;

constexpr int kCurvePoints = 64;  // of an ellipse or a curve: smooth at 40 cells a side

Ring polygon(std::vector<Point> points, bool cut = false) { return {std::move(points), cut}; }

Ring box(double left, double top, double right, double bottom, bool cut = false) {
  return polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, cut);
}

// An ellipse about (x, y), turned by `turn` radians.
Ring ellipse(double x, double y, double rx, double ry, bool cut = false, double turn = 0) {
  Ring ring{{}, cut};
  for (int i = 0; i < kCurvePoints; ++i) {
    const double a = 2 * M_PI * i / kCurvePoints;
    const double ex = rx * std::cos(a), ey = ry * std::sin(a);
    ring.points.push_back(
        {x + ex * std::cos(turn) - ey * std::sin(turn), y + ex * std::sin(turn) + ey * std::cos(turn)});
  }
  return ring;
}

// The heart of the curve x = 16 sin³ t, y = 13 cos t - 5 cos 2t - 2 cos 3t - cos 4t.
std::vector<Ring> heart() {
  Ring ring;
  for (int i = 0; i < kCurvePoints; ++i) {
    const double t = 2 * M_PI * i / kCurvePoints;
    ring.points.push_back({16 * std::pow(std::sin(t), 3), -(13 * std::cos(t) - 5 * std::cos(2 * t) -
                                                            2 * std::cos(3 * t) - std::cos(4 * t))});
  }
  return {ring};
}

// Five points, one up; the inner corners at `inner` of the points' radius,
// fat enough that a small grid keeps every point.
std::vector<Ring> star() {
  constexpr double kInner = 0.42;
  Ring ring;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + M_PI * i / 5, r = i % 2 == 0 ? 1 : kInner;
    ring.points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return {ring};
}

// Three tiers of boughs on a trunk.
std::vector<Ring> tree() {
  return {polygon({{0.5, 0}, {0.8, 0.34}, {0.2, 0.34}}), polygon({{0.5, 0.16}, {0.9, 0.6}, {0.1, 0.6}}),
          polygon({{0.5, 0.38}, {1, 0.86}, {0, 0.86}}), box(0.39, 0.85, 0.61, 1)};
}

// Two round halves with a dip between them, a stem and a leaf.
std::vector<Ring> apple() {
  return {ellipse(0.35, 0.6, 0.35, 0.38), ellipse(0.65, 0.6, 0.35, 0.38),
          polygon({{0.47, 0.3}, {0.5, 0.02}, {0.57, 0.02}, {0.55, 0.3}}),
          ellipse(0.7, 0.12, 0.14, 0.065, false, -0.45)};
}

// A roof with a chimney over a wall with a door.
std::vector<Ring> house() {
  return {polygon({{0.5, 0}, {1, 0.46}, {0, 0.46}}), box(0.66, 0.06, 0.82, 0.3), box(0.1, 0.44, 0.9, 1),
          box(0.41, 0.68, 0.59, 1, true)};
}

// A cat's face: a round head with two pointed ears and two eyes.
std::vector<Ring> cat() {
  return {ellipse(0.5, 0.6, 0.5, 0.4), polygon({{0.04, 0.5}, {0.1, 0}, {0.46, 0.26}}),
          polygon({{0.96, 0.5}, {0.9, 0}, {0.54, 0.26}}), ellipse(0.3, 0.54, 0.075, 0.09, true),
          ellipse(0.7, 0.54, 0.075, 0.09, true)};
}

// A body facing left with a forked tail and an eye.
std::vector<Ring> fish() {
  return {ellipse(0.42, 0.5, 0.42, 0.27), polygon({{0.72, 0.5}, {1, 0.2}, {0.94, 0.5}, {1, 0.8}}),
          ellipse(0.19, 0.44, 0.05, 0.05, true)};
}

struct Named {
  std::string_view name;
  std::vector<Ring> (*outline)();
};

constexpr Named kShapes[] = {
    {"heart", heart},
    {"star", star},
    {"circle", [] { return std::vector<Ring>{ellipse(0, 0, 1, 1)}; }},
    {"diamond",
     [] {
       return std::vector<Ring>{polygon({{0.5, 0}, {0.9, 0.5}, {0.5, 1}, {0.1, 0.5}})};
     }},
    {"triangle",
     [] {
       return std::vector<Ring>{polygon({{0.5, 0}, {1, 1}, {0, 1}})};
     }},
    {"tree", tree},
    {"apple", apple},
    {"house", house},
    {"cat", cat},
    {"fish", fish},
};

}  // namespace

std::span<const std::string_view> shapeNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const Named& shape : kShapes) all.push_back(shape.name);
    return all;
  }();
  return names;
}

std::optional<std::vector<Ring>> outlineNamed(std::string_view name) {
  for (const Named& shape : kShapes)
    if (shape.name == name) return shape.outline();
  return std::nullopt;
}

}  // namespace qx
