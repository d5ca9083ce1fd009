#include "export/svg_path_data.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace qx {
namespace {

// "00" to "99", for writing two digits at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 201> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// A point on a page's number grid.
struct GridPoint {
  int64_t x, y;
  GridPoint operator-(GridPoint o) const { return {x - o.x, y - o.y}; }
};

// Half away from zero, as std::llround, without its library call: a page
// rounds thousands of numbers.
int64_t rounded(double v) { return static_cast<int64_t>(v < 0 ? v - 0.5 : v + 0.5); }

GridPoint mirrored(GridPoint control, GridPoint about) {
  return {2 * about.x - control.x, 2 * about.y - control.y};
}

bool withinAStep(GridPoint a, GridPoint b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

class PathWriter {
 public:
  PathWriter(std::string& out, NumberGrid grid, Point origin)
      : out_(out), grid_(grid), pen_(onGrid(origin)), start_(pen_) {}

  void write(const Path& path) {
    for (const PathStep& step : path) {
      switch (step.kind) {
        case PathStep::move: {
          const GridPoint to = onGrid(step.to);
          command(command_ == 0 ? 'M' : 'm');  // the first from the origin
          pair(to - pen_);
          pen_ = start_ = to;
          break;
        }
        case PathStep::line: {
          const GridPoint to = onGrid(step.to), d = to - pen_;
          if (d.y == 0) {
            command('h');
            number(d.x);
          } else if (d.x == 0) {
            command('v');
            number(d.y);
          } else {
            command('l');
            pair(d);
          }
          pen_ = to;
          break;
        }
        case PathStep::quad:
        case PathStep::curve: curve(step); break;
        case PathStep::close:
          command('z');
          pen_ = start_;
          break;
      }
      previous_ = step.kind;
    }
  }

 private:
  GridPoint onGrid(Point p) const { return {rounded(p.x * grid_.perUnit), rounded(p.y * grid_.perUnit)}; }

  // A cubic (c, s) or quadratic (q, t) curve; the short form where the
  // curve before was of its kind and its first control point mirrors
  // that curve's last one about the pen.
  void curve(const PathStep& step) {
    const bool cubic = step.kind == PathStep::curve;
    const GridPoint first = onGrid(step.c1), last = cubic ? onGrid(step.c2) : first, to = onGrid(step.to);
    const GridPoint mirror = mirrored(control_, pen_);
    if (previous_ == step.kind && withinAStep(mirror, first)) {
      command(cubic ? 's' : 't');
      control_ = cubic ? last : mirror;
    } else {
      command(cubic ? 'c' : 'q');
      pair(first - pen_);
      control_ = last;
    }
    if (cubic) pair(last - pen_);
    pair(to - pen_);
    pen_ = to;
  }

  // A command's letter, left out where the command before implies it: a
  // repeat, or a line after a move.
  void command(char letter) {
    const char implied = command_ == 'm' ? 'l' : command_;
    if (letter != implied || letter == 'z') {
      out_ += letter;
      afterNumber_ = false;
    }
    command_ = letter;
  }

  void pair(GridPoint p) {
    number(p.x);
    number(p.y);
  }

  void number(int64_t v) {
    if (afterNumber_) {
      const bool startsWithPoint = v != 0 && std::abs(v) < kPowersOfTen[grid_.decimals];
      if (!(v < 0 || (startsWithPoint && afterPoint_))) out_ += ' ';
    }
    afterPoint_ = appendFixed(out_, v, grid_.decimals);
    afterNumber_ = true;
  }

  std::string& out_;
  const NumberGrid grid_;
  GridPoint pen_, start_;
  GridPoint control_{0, 0};  // the last control point of the curve drawn last
  PathStep::Kind previous_ = PathStep::move;
  char command_ = 0;  // the last command written, or 0
  bool afterNumber_ = false, afterPoint_ = false;
};

}  // namespace

bool appendFixed(std::string& out, int64_t steps, int decimals) {
  char text[24];
  char* const end = text + sizeof text;
  char* at = end;
  uint64_t v = steps < 0 ? 0 - static_cast<uint64_t>(steps) : static_cast<uint64_t>(steps);
  bool point = false;
  if (decimals > 0) {
    uint64_t fraction = v % kPowersOfTen[decimals];
    v /= kPowersOfTen[decimals];
    if (fraction != 0) {
      int digits = decimals;
      for (; fraction % 10 == 0; fraction /= 10) --digits;
      for (; digits > 0; --digits, fraction /= 10) *--at = static_cast<char>('0' + fraction % 10);
      *--at = '.';
      point = true;
    }
  }
  if (v != 0 || !point) {
    for (; v >= 100; v /= 100) {
      at -= 2;
      std::memcpy(at, kDigitPairs.data() + 2 * (v % 100), 2);
    }
    if (v >= 10) {
      at -= 2;
      std::memcpy(at, kDigitPairs.data() + 2 * v, 2);
    } else {
      *--at = static_cast<char>('0' + v);
    }
  }
  if (steps < 0) *--at = '-';
  out.append(at, end);
  return point;
}

void appendPoints(std::string& out, double points) {
  appendFixed(out, rounded(points * kHundredths.perUnit), kHundredths.decimals);
}

void appendPathData(std::string& out, const Path& path, NumberGrid grid, Point origin) {
  PathWriter(out, grid, origin).write(path);
}

}  // namespace qx
