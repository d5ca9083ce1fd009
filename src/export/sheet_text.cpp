#include "export/sheet_text.h"

#include <algorithm>
#include <utility>

#include "engine/directions.h"
#include "make/letters.h"
#include "platform/cp437.h"

namespace qx {
namespace {

// The small letter of a capital of any script the grid holds; any other
// character as it is.
char32_t lowercaseOf(char32_t c) {
  if (const std::optional<Letter> letter = letterOf(c)) return letter->small;
  return c;
}

bool isLetter(char32_t c) { return letterOf(c).has_value(); }

// In lowercase, a Greek word's sigma at its end is ς; a sigma standing
// alone stays σ.
std::string lowercased(const std::string& utf8) {
  // A listed word is UTF-8, as its list was.
  std::u32string text = codePointsOf(utf8).value_or(std::u32string());
  for (char32_t& c : text) c = lowercaseOf(c);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool endsWord = i > 0 && isLetter(text[i - 1]) && (i + 1 == text.size() || !isLetter(text[i + 1]));
    appendUtf8(out, text[i] == U'σ' && endsWord ? U'ς' : text[i]);
  }
  return out;
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items, const std::string& lastJoin) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    // lastJoin brings its own blanks. Of three items the second follows a comma and the third
    // lastJoin; of two, only lastJoin is used.
    if (i > 0) text += i + 1 == items.size() ? lastJoin : ", ";
    text += items[i];
  }
  return text;
}

// The diagonals among the directions, in words: "diagonally down to the
// right", "diagonally up or down to the right", ...
std::string diagonalsPhrase(const std::vector<int>& diagonals) {
  const auto steps = [&](auto part) {
    std::vector<int> values;
    for (int d : diagonals) values.push_back(part(engine::infoNumbered(d)));
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
  };
  const std::vector<int> across = steps([](const engine::DirectionInfo& r) { return r.dc; });
  const std::vector<int> upDown = steps([](const engine::DirectionInfo& r) { return r.dr; });
  const auto side = [](int dc) { return std::string(dc > 0 ? "right" : "left"); };
  const auto way = [](int dr) { return std::string(dr > 0 ? "down" : "up"); };
  if (diagonals.size() == 4) return "diagonally every way";
  if (across.size() == 1 && upDown.size() == 2) return "diagonally up or down to the " + side(across[0]);
  if (upDown.size() == 1 && across.size() == 2)
    return "diagonally " + way(upDown[0]) + " to the left or right";
  std::vector<std::string> each;
  for (int d : diagonals) {
    const engine::DirectionInfo& r = engine::infoNumbered(d);
    each.push_back(way(r.dr) + " to the " + side(r.dc));
  }
  return "diagonally " + listed(each, " or ");
}

}  // namespace

std::string shownLetter(engine::Letter letter, bool lowercase) {
  if (letter == engine::kNoCell) return " ";
  std::string shown;
  appendUtf8(shown, lowercase ? lowercaseOf(letter) : letter);
  return shown;
}

std::string sheetLetters(const engine::Word& letters) {
  std::string shown;
  for (const char32_t c : letters) shown += shownLetter(c, false);
  return shown;
}

std::string shownText(const std::string& utf8, bool lowercase) { return lowercase ? lowercased(utf8) : utf8; }

std::string directionName(int d) { return std::string(engine::infoNumbered(d).jsonName); }

std::string directionsSentence(const std::vector<int>& directions) {
  std::vector<int> ways = directions;
  std::sort(ways.begin(), ways.end());
  ways.erase(std::unique(ways.begin(), ways.end()), ways.end());
  if (static_cast<int>(ways.size()) == engine::kDirectionCount)
    return "Words run across, down and diagonally, forwards and backwards.";
  bool right = false, left = false, up = false, down = false;
  std::vector<int> diagonals;
  for (int d : ways) {
    const engine::DirectionInfo& rule = engine::infoNumbered(d);
    if (rule.dr == 0)
      (rule.dc > 0 ? right : left) = true;
    else if (rule.dc == 0)
      (rule.dr > 0 ? down : up) = true;
    else
      diagonals.push_back(d);
  }
  // To the right before to the left, down before up.
  std::sort(diagonals.begin(), diagonals.end(), [](int a, int b) {
    const engine::DirectionInfo &x = engine::infoNumbered(a), &y = engine::infoNumbered(b);
    return std::pair(-x.dc, -x.dr) < std::pair(-y.dc, -y.dr);
  });
  // Across, up and down first, as a reader names them; the diagonals after.
  std::vector<std::string> parts;
  if (right || left) parts.push_back(!left ? "across" : !right ? "backwards across" : "across both ways");
  if (up) parts.push_back("up");
  if (down) parts.push_back("down");
  if (!diagonals.empty()) parts.push_back(diagonalsPhrase(diagonals));
  return "Words run " + listed(parts, " and ") + ".";
}

// The way a word runs, as the hint says it: "down", "up to the left".
std::string runsPhrase(engine::Direction d) {
  const engine::DirectionInfo& step = engine::info(d);
  const std::string upDown = step.dr > 0 ? "down" : step.dr < 0 ? "up" : "";
  const std::string side = step.dc > 0 ? "to the right" : step.dc < 0 ? "to the left" : "";
  return upDown.empty() ? side : side.empty() ? upDown : upDown + " " + side;
}

namespace {

// Which ways the words run, and where the first word is.
std::vector<Paragraph> hintParagraphs(const Puzzle& p, const SheetOptions& options) {
  if (!options.hint) return {};
  const PlacedEntry& first = p.placements.front();
  const std::string word = shownText(p.entryOf(first).shown, options.lowercase);
  const int length = static_cast<int>(p.entryOf(first).letters.size());
  // The interactive program's first word always stands there, and its
  // printed sheet says so in these words.
  const bool alongTheBottom =
      first.start == engine::Start{p.grid.cols() - length + 1, p.grid.rows(), engine::Direction::right};
  Paragraph hint =
      alongTheBottom
          ? Paragraph{"To start you off, " + word + " is across the bottom,",
                      "from left to right, ending at the right edge."}
          : Paragraph{"To start you off, " + word + " begins in row " + std::to_string(first.start.row) + ",",
                      "column " + std::to_string(first.start.col) + " and runs " +
                          runsPhrase(first.start.direction) + "."};
  return {{directionsSentence(directionNumbers(p.directions))}, std::move(hint)};
}

}  // namespace

std::string messageBlanks(const HiddenMessage& message) {
  std::string blanks;
  bool inWord = false;  // a letter or a mark of the current word is written
  const std::string_view typed = message.typed;
  for (size_t at = 0; at < typed.size();) {
    const size_t length =
        static_cast<size_t>(std::max(1, utf8SequenceLength(static_cast<uint8_t>(typed[at]))));
    const std::string sequence(typed.substr(at, length));
    at += length;
    const MessageValue letter = messageValue(sequence);  // none for a blank or a mark
    const size_t letters = letter.message ? letter.message->letters.size() : 0;
    if (sequence == " " || sequence == "\t") {
      if (inWord) blanks += "   ";
      inWord = false;
      continue;
    }
    for (size_t i = 0; i < std::max<size_t>(letters, 1); ++i) {
      if (inWord) blanks += kNoBreakSpace;
      blanks += letters > 0 ? "___" : sequence;
      inWord = true;
    }
  }
  while (!blanks.empty() && blanks.back() == ' ') blanks.pop_back();
  return blanks;
}

std::vector<Paragraph> paragraphsUnderWords(const Puzzle& p, const SheetOptions& options) {
  std::vector<Paragraph> under = hintParagraphs(p, options);
  if (p.message) {
    // Paragraphs of their own, so that the blanks wrap at the message's
    // words alone, an empty line above them to write in.
    under.push_back({"The letters left over, read row by row, spell a secret message:"});
    under.push_back({""});
    under.push_back({messageBlanks(*p.message)});
  }
  return under;
}

std::vector<Paragraph> paragraphsUnderKey(const Puzzle& p, const SheetOptions& options) {
  if (!p.message) return {};
  return {{"Secret message: " + shownText(p.message->typed, options.lowercase)}};
}

std::string directionArrow(int d) {
  // Indexed [row step + 1][column step + 1].
  static constexpr const char* kArrows[3][3] = {{"\u2196", "\u2191", "\u2197"},   // ↖ ↑ ↗
                                                {"\u2190", "", "\u2192"},         // ←   →
                                                {"\u2199", "\u2193", "\u2198"}};  // ↙ ↓ ↘
  const engine::DirectionInfo& rule = engine::infoNumbered(d);
  return kArrows[rule.dr + 1][rule.dc + 1];
}

std::string keyEntry(const Puzzle& p, const PlacedEntry& placed, bool lowercase) {
  return shownText(p.entryOf(placed).shown, lowercase) + " (" + std::to_string(placed.start.col) + ", " +
         std::to_string(placed.start.row) + ") " + directionArrow(engine::numberOf(placed.start.direction));
}

WordColumns::WordColumns(int words, int columnsWanted) {
  // The inner max keeps the bounds in order for an empty list, as std::clamp needs.
  const int wanted = std::clamp(columnsWanted, 1, std::max(words, 1));
  // Rounded up: 7 words in 6 columns give 12 / 6 = 2 lines, then 8 / 2 = 4 columns. No words give
  // 0 lines, and then lineOf and columnOf must not be called, as they divide by it.
  lines = (words + wanted - 1) / wanted;
  // Fewer columns may hold the same lines (7 words in 6 columns take 2
  // lines, which 4 columns hold too); the last column is never empty.
  columns = lines == 0 ? 0 : (words + lines - 1) / lines;
}

}  // namespace qx
