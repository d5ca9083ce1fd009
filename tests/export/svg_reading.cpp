/*
 * Turns an SVG page back into plain values that tests can compare with what was drawn. libxml2
 * parses the text, then one recursive walk over the elements gathers ids, attribute values,
 * definitions, strokes and uses, handing inherited attributes down as it goes. The path data of
 * strokes goes through a small reader that resolves relative, shortened and mirrored commands into
 * absolute M, L, C, Q and Z. Text that is not well-formed XML gives a page not marked as such,
 * while malformed path data or colours throw std::invalid_argument.
 */
#include "svg_reading.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace qx::test {
namespace {

// Path data as SVG's grammar reads it: a number runs as far as it can, so
// "1.5.5" is 1.5 and .5, and "3-2" is 3 and -2.
class PathDataReader {
 public:
  // The reader keeps a reference, so the string must outlive it.
  explicit PathDataReader(const std::string& d) : d_(d) {}

  std::vector<PathCommand> read() {
    std::vector<PathCommand> path;
    char command = 0;
    // Blanks are skipped before the test for the end, so trailing ones do not start another
    // command.
    while (skipBlanks(), at_ < d_.size()) {
      // Without a new letter the last command is repeated: "h10 10" is two lines.
      if (std::isalpha(static_cast<unsigned char>(d_[at_]))) command = d_[at_++];
      if (command == 0) throw std::invalid_argument("path data starts with a number");
      step(path, command);
      if (command == 'M') command = 'L';  // pairs after a move are lines
      if (command == 'm') command = 'l';
      // A close takes no numbers, so it cannot be repeated. Clearing the command makes a number
      // after it throw, and the loop could otherwise go on without moving ahead.
      if (command == 'z' || command == 'Z') command = 0;
    }
    return path;
  }

 private:
  void skipBlanks() {
    while (at_ < d_.size() && (d_[at_] == ' ' || d_[at_] == ',' || d_[at_] == '\n')) ++at_;
  }
  double number() {
    skipBlanks();
    size_t end = at_;
    // A sign counts only at the start, so a later one ends the number and begins the next.
    // Exponents are not read: the e is taken for a command and refused.
    if (end < d_.size() && (d_[end] == '-' || d_[end] == '+')) ++end;
    bool point = false;
    while (end < d_.size() &&
           (std::isdigit(static_cast<unsigned char>(d_[end])) || (d_[end] == '.' && !point))) {
      point = point || d_[end] == '.';
      ++end;
    }
    if (end == at_ || d_.substr(at_, end - at_) == "-" || d_.substr(at_, end - at_) == ".")
      throw std::invalid_argument("no number at " + std::to_string(at_) + " of " + d_);
    const double v = std::stod(d_.substr(at_, end - at_));
    at_ = end;
    return v;
  }
  Point point(bool relative) {
    // Separate declarations fix the order in which the two numbers are read, which function
    // arguments would not.
    const double x = number(), y = number();
    return relative ? Point{pen_.x + x, pen_.y + y} : Point{x, y};
  }

  void step(std::vector<PathCommand>& path, char command) {
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    const char before = path.empty() ? 0 : path.back().letter;
    // The last control reflected through the pen: with the pen at (10, 10) and the control at (10,
    // 0) it is (10, 20).
    const Point mirror{2 * pen_.x - control_.x, 2 * pen_.y - control_.y};
    PathCommand c{upper, {}};
    switch (upper) {
      case 'M':
        c.points = {point(relative)};
        start_ = c.points[0];
        break;
      case 'L': c.points = {point(relative)}; break;
      // A line along one axis becomes an ordinary L, its other coordinate taken from the pen.
      case 'H': c.letter = 'L', c.points = {{(relative ? pen_.x : 0) + number(), pen_.y}}; break;
      case 'V': c.letter = 'L', c.points = {{pen_.x, (relative ? pen_.y : 0) + number()}}; break;
      case 'C': {
        const Point c1 = point(relative), c2 = point(relative);
        // Relative controls and end are all measured from the pen as it was before the command,
        // because it moves only after the switch. Braces evaluate left to right, so the end is
        // read last.
        c.points = {c1, c2, point(relative)};
        break;
      }
      case 'S': {
        const Point c2 = point(relative);
        // Only a curve of the same sort lends its control; after anything else the first control
        // is the pen itself. An S was stored as C, so a chain of them goes on mirroring.
        c.letter = 'C', c.points = {before == 'C' ? mirror : pen_, c2, point(relative)};
        break;
      }
      case 'Q': {
        const Point c1 = point(relative);
        c.points = {c1, point(relative)};
        break;
      }
      case 'T': c.letter = 'Q', c.points = {before == 'Q' ? mirror : pen_, point(relative)}; break;
      // The next relative command counts from where the subpath began. No point is stored, so the
      // block below leaves the pen alone.
      case 'Z': pen_ = start_; break;
      default: throw std::invalid_argument(std::string("no command ") + command);
    }
    if (!c.points.empty()) {
      pen_ = c.points.back();
      // The last control is the point before the end, for quadratic and cubic curves alike; a line
      // or move has none and leaves the pen.
      control_ = c.points.size() > 1 ? c.points[c.points.size() - 2] : pen_;
    }
    path.push_back(std::move(c));
  }

  const std::string& d_;
  size_t at_ = 0;
  Point pen_{0, 0}, start_{0, 0}, control_{0, 0};
};

// libxml2 gives a null pointer for an attribute with an empty value, which a std::string must not
// be built from.
std::string text(const xmlChar* s) { return s == nullptr ? "" : reinterpret_cast<const char*>(s); }

// The attributes a mark inherits: all but those of the element alone.
bool inherited(const std::string& name) {
  return name != "id" && name != "d" && name != "x" && name != "y" && name != "href" && name != "transform";
}

// Siblings are walked by the loop and children by recursion. Each element starts from a copy of
// the inherited attributes, so what it sets reaches its children but not its siblings.
void collect(xmlNode* node, bool inDefs, const Attributes& inherits, SvgPage& page) {
  for (xmlNode* n = node; n != nullptr; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    const std::string name = text(n->name);
    Attributes own, look = inherits;
    for (xmlAttr* a = n->properties; a != nullptr; a = a->next) {
      // libxml2 allocates this value for the caller, so it is copied and then freed.
      xmlChar* value = xmlNodeListGetString(n->doc, a->children, 1);
      const std::string key = text(a->name);
      own[key] = text(value);
      xmlFree(value);
      page.values.emplace_back(key, own[key]);
      if (key == "id") page.ids.push_back(own[key]);
      if (inherited(key)) look[key] = own[key];
    }
    if (name == "svg" && n->parent != nullptr && n->parent->type == XML_DOCUMENT_NODE) page.root = own;
    // Elements inside defs are filed by id and not counted as drawn; a later one with the same id
    // replaces the earlier.
    if (inDefs && own.count("id") != 0) page.defined[own["id"]] = {name, own};
    if (!inDefs && name == "path") page.strokes.push_back({readPathData(own["d"]), look});
    // A use must carry x and y, since std::stod throws on the empty string that a missing one
    // yields. The fill may come from an enclosing element, and is black if none sets it, as in
    // SVG.
    if (!inDefs && name == "use")
      page.uses.push_back({own["href"].substr(own["href"].starts_with('#') ? 1 : 0), std::stod(own["x"]),
                           std::stod(own["y"]), look.count("fill") != 0 ? look["fill"] : "black", own});
    collect(n->children, inDefs || name == "defs", look, page);
  }
}

}  // namespace

// The temporary reader lives until the end of this expression, and the caller's string longer
// still.
std::vector<PathCommand> readPathData(const std::string& d) { return PathDataReader(d).read(); }

// Control points are included along with end points, in path order; a close adds nothing.
std::vector<Point> pointsOf(const std::vector<PathCommand>& path) {
  std::vector<Point> points;
  for (const PathCommand& c : path) points.insert(points.end(), c.points.begin(), c.points.end());
  return points;
}

bool SvgStroke::curved() const {
  for (const PathCommand& c : path)
    if (c.letter == 'C' || c.letter == 'Q') return true;
  // Two letters are enough, as S and T have already been read into C and Q.
  return false;
}

SvgPage readSvg(const std::string& svg) {
  SvgPage page;
  // The options keep the parser off the network and its messages out of the test output; failure
  // shows in the null result.
  xmlDoc* doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "page.svg", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return page;
  page.wellFormed = true;
  collect(xmlDocGetRootElement(doc), false, {}, page);
  // The page holds copies of the strings, so the document can go before it is returned.
  xmlFreeDoc(doc);
  return page;
}

std::array<int, 3> rgbOf(const std::string& colour) {
  if (colour == "black") return {0, 0, 0};
  const bool shortForm = colour.size() == 4;
  if (colour.empty() || colour[0] != '#' || (colour.size() != 7 && !shortForm))
    throw std::invalid_argument("not a colour: " + colour);
  std::array<int, 3> rgb{};
  for (int i = 0; i < 3; ++i) {
    // In the short form each digit is doubled: #08f gives 00, 88 and ff, that is 0, 136 and 255.
    const std::string hex = shortForm ? std::string(2, colour[1 + i]) : colour.substr(1 + 2 * i, 2);
    rgb[i] = static_cast<int>(std::strtol(hex.c_str(), nullptr, 16));
  }
  return rgb;
}

}  // namespace qx::test
