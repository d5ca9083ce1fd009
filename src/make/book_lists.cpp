/*
 * Turns bytes already in memory into titled word lists, by two ways that both end in parseWordList
 * and titleOf. The CSV way first gathers its rows by theme and only then makes each theme a list;
 * the other makes one list of one word file. Either way the answer holds lists or a problem, not
 * both, so a caller must look at the problem first. CSV line numbers are kept beside the words, so
 * that a complaint about a list can name the line its word came from.
 */
#include "make/book_lists.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/cp437.h"

namespace qx {
namespace {

// The rows must stand in the order of the Difficulty enumerators, because difficultyLevel() uses
// the enumerator's value as the index.
constexpr DifficultyLevel kLevels[] = {
    {Difficulty::easy, "easy", "Easy", 1, 10},
    {Difficulty::medium, "medium", "Medium", 2, 13},
    {Difficulty::hard, "hard", "Hard", 3, 15},
    {Difficulty::expert, "expert", "Expert", 3, 18},
};

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can have in UTF-8 text.
std::string lowered(std::string_view text) {
  std::string low(text);
  std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
  return low;
}

// The result is a view into the argument and must not outlive it. A carriage return is not
// trimmed, so callers cut it off themselves.
std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string at(const std::string& source, int line) {
  return printableText(source) + ":" + std::to_string(line) + ": ";
}

// The fields of a CSV line; none where a quote is left open.
std::optional<std::vector<std::string>> csvFields(std::string_view line) {
  // One empty field to begin with, so a line without commas gives one field, not none. The line x,
  // "b, ""c""" ,d gives three: x, then b, "c", then d.
  std::vector<std::string> fields(1);
  // wasQuoted outlives the closing quote, up to the next comma: it makes the blanks after that
  // quote disappear and any further quote an ordinary character.
  bool quoted = false, wasQuoted = false;
  std::string blanks;  // after a closing quote, to be left out
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        // Steps over the second quote of the pair, which would otherwise be taken for the closing
        // one.
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == ',') {
      fields.emplace_back();
      wasQuoted = false;
    } else if (c == '"' && !wasQuoted && trimmed(fields.back()).empty()) {
      // Drops the blanks before an opening quote. A quote that follows other text fails the test
      // above and is kept as a character.
      fields.back().clear();
      quoted = wasQuoted = true;
    } else if (!wasQuoted || (c != ' ' && c != '\t')) {
      fields.back() += c;
    }
  }
  // The caller cuts the bytes into lines first, so a quoted field cannot run on to the next line.
  if (quoted) return std::nullopt;
  for (std::string& f : fields) f = std::string(trimmed(f));
  return fields;
}

// A title as the sheets hold it, or what is wrong with it.
struct Title {
  std::string text;
  std::optional<std::string> problem;
};
Title titleOf(std::string_view utf8) {
  const std::string text(trimmed(utf8));
  const std::optional<size_t> length = sheetTextLength(text);
  if (!length)
    return {{},
            "the title \"" + printableText(text, kMostQuotedCharacters) +
                "\" holds a character the sheets cannot show"};
  // The limit counts characters as sheetTextLength gives them, not UTF-8 bytes; a title of exactly
  // 60 passes.
  if (*length > kMostBookTitleCharacters)
    return {{},
            "the title \"" + printableText(text, kMostQuotedCharacters) + "\" is longer than " +
                std::to_string(kMostBookTitleCharacters) + " characters"};
  return {text, std::nullopt};
}

// A theme's words as the CSV gives them, with the lines they stand on.
struct Theme {
  std::string name;
  std::optional<Difficulty> difficulty;
  int difficultyLine = 0;
  std::string text;  // the words, one to a line
  // lines[i] is the CSV line of line i + 1 of `text`, so the two must grow together, one entry for
  // each word.
  std::vector<int> lines;
};

}  // namespace

std::span<const DifficultyLevel> difficultyLevels() { return kLevels; }

const DifficultyLevel& difficultyLevel(Difficulty d) { return kLevels[static_cast<int>(d)]; }

// The whole name must match: "HARD" is found, "hard " with a blank is not.
std::optional<Difficulty> difficultyNamed(std::string_view name) {
  for (const DifficultyLevel& l : kLevels)
    if (lowered(name) == l.name) return l.difficulty;
  return std::nullopt;
}

std::string difficultyNames() {
  std::string names;
  for (const DifficultyLevel& l : kLevels) names += (names.empty() ? "" : ", ") + std::string(l.name);
  return names;
}

BookListsRead parseBookCsv(std::string_view bytes, const std::string& source, Difficulty fallback,
                           LettersRule rule) {
  BookListsRead read;
  // A problem gives no lists, not even those read before it.
  const auto refuse = [&](int line, const std::string& what) {
    return BookListsRead{{}, at(source, line) + what};
  };
  // Left in place, the mark would become part of the first field, and a heading "theme" would not
  // be recognised.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a byte order mark
  std::vector<Theme> themes;
  // Holds indexes into `themes` rather than pointers, which would dangle when the vector grows.
  std::map<std::string, size_t> themeOf;  // by the theme's name in lowercase
  bool firstRow = true;
  int lineNumber = 0;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    // At the last line this passes the end of the bytes and stops the loop, so a final newline
    // adds no empty line.
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The line is counted before it is skipped, so that messages give the line numbers an editor
    // shows.
    if (trimmed(line).empty() || trimmed(line).front() == '#') continue;
    const std::optional<std::vector<std::string>> fields = csvFields(line);
    if (!fields) return refuse(lineNumber, "a quote is not closed");
    // Only the first row that is not skipped can be a heading; further down, "theme,word" is a
    // word like others.
    const bool heading = firstRow && fields->size() >= 2 && lowered((*fields)[0]) == "theme" &&
                         (lowered((*fields)[1]) == "word" || lowered((*fields)[1]) == "words");
    firstRow = false;
    if (heading) continue;
    if (fields->size() < 2 || fields->size() > 3)
      return refuse(lineNumber, "a row is theme,word or theme,word,difficulty; this one has " +
                                    std::to_string(fields->size()) +
                                    (fields->size() == 1 ? " field" : " fields"));
    const std::string& name = (*fields)[0];
    const std::string& word = (*fields)[1];
    if (name.empty()) return refuse(lineNumber, "the theme is empty");
    if (word.empty()) return refuse(lineNumber, "the word is empty");
    if (word.find_first_of(",;") != std::string::npos)
      return refuse(lineNumber, "the word \"" + printableText(word, kMostQuotedCharacters) +
                                    "\" holds a comma or a semicolon: a row holds one word");
    std::optional<Difficulty> difficulty;
    if (fields->size() == 3 && !(*fields)[2].empty()) {
      difficulty = difficultyNamed((*fields)[2]);
      if (!difficulty)
        return refuse(lineNumber, "the difficulty \"" + printableText((*fields)[2], kMostQuotedCharacters) +
                                      "\" is none of " + difficultyNames());
    }
    // Themes that differ only in the case of ASCII letters are one: "Birds" and then "birds" give
    // a single puzzle titled "Birds". For a known name emplace changes nothing and `found` leads
    // to the earlier index.
    const auto [found, added] = themeOf.emplace(lowered(name), themes.size());
    if (added) {
      if (themes.size() == static_cast<size_t>(kMostBookPuzzles))
        return refuse(lineNumber, "a book holds at most " + std::to_string(kMostBookPuzzles) + " puzzles");
      themes.push_back({name, std::nullopt, 0, {}, {}});
    }
    // Taken after the push_back above, which may move the themes in memory.
    Theme& theme = themes[found->second];
    if (difficulty && theme.difficulty && *difficulty != *theme.difficulty)
      return refuse(lineNumber, "the theme " + printableText(theme.name, kMostQuotedCharacters) + " is " +
                                    std::string(difficultyLevel(*theme.difficulty).name) + " on line " +
                                    std::to_string(theme.difficultyLine) + " and " +
                                    std::string(difficultyLevel(*difficulty).name) + " here");
    // The first difficulty given holds for the whole theme, also for its earlier rows that gave
    // none.
    if (difficulty && !theme.difficulty) {
      theme.difficulty = difficulty;
      theme.difficultyLine = lineNumber;
    }
    // Each word ends its line with a separator, so that a theme of one
    // word with blanks in it is one entry, not a line of words.
    theme.text += word + ";\n";
    theme.lines.push_back(lineNumber);
  }
  if (themes.empty()) {
    read.problem = printableText(source) + ": no rows of theme and word";
    return read;
  }
  for (const Theme& theme : themes) {
    BookList list;
    const Title title = titleOf(theme.name);
    // The title is the name as the theme's first row spells it, hence that row's line. `lines` is
    // not empty here: a theme is added only by a row that goes on to add its word.
    if (title.problem) return refuse(theme.lines.front(), *title.problem);
    list.title = title.text;
    list.difficulty = theme.difficulty.value_or(fallback);
    list.words = parseWordList(theme.text, rule);
    // The list's lines are the theme's words, one to a line: each stands
    // for the CSV line the word came from.
    const auto csvLine = [&](int line) { return line >= 1 ? theme.lines[static_cast<size_t>(line) - 1] : 0; };
    if (list.words.problem) {
      WordListProblem problem = *list.words.problem;
      problem.line = csvLine(problem.line);
      return BookListsRead{{}, wordListMessage(source, problem)};
    }
    for (DuplicateEntry& d : list.words.duplicates) {
      d.line = csvLine(d.line);
      d.firstLine = csvLine(d.firstLine);
    }
    read.lists.push_back(std::move(list));
  }
  return read;
}

BookListsRead bookListOfFile(std::string_view bytes, const std::string& fileName, Difficulty difficulty,
                             const std::string& source, LettersRule rule) {
  BookListsRead read;
  BookList list;
  list.difficulty = difficulty;
  list.words = parseWordList(bytes, rule);
  if (list.words.problem) {
    read.problem = wordListMessage(source, *list.words.problem);
    return read;
  }
  // Without a line end, find_first_of gives npos and the whole file is the first line.
  const std::string_view firstLine = trimmed(bytes.substr(0, bytes.find_first_of("\r\n")));
  std::string title;
  const bool fromNote = !firstLine.empty() && firstLine.front() == '#';
  if (fromNote) {
    title = std::string(trimmed(firstLine.substr(1)));
  } else {
    std::string_view name = fileName;
    // Only the last extension goes, and a name that merely begins with a dot stays whole.
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    // "03_farm_animals" has its first non-digit at 2, a "_", so "farm_animals" is left and becomes
    // "farm animals". "3D shapes" keeps its number, as no separator follows it, and so does a name
    // of digits alone.
    const size_t digits = name.find_first_not_of("0123456789");
    if (digits > 0 && digits != std::string_view::npos &&
        std::string_view(" -_.").find(name[digits]) != std::string_view::npos)
      name = name.substr(digits + 1);
    title = std::string(name);
    std::replace(title.begin(), title.end(), '_', ' ');
  }
  const Title shown = titleOf(title);
  if (shown.problem) {  // a note's title is the file's first line; a name's, the file's
    read.problem = (fromNote ? at(source, 1) : printableText(source) + ": ") + *shown.problem;
    return read;
  }
  list.title = shown.text;
  read.lists.push_back(std::move(list));
  return read;
}

}  // namespace qx
