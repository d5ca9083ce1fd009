/*
 * Lists a directory on the screen from a mask typed by the user. The mask is split into a pattern
 * and switches, the matching entries are fetched in a guarded step, and they are turned into
 * finished lines before the first is written. The helpers that lay out names, sizes and dates only
 * build strings; the last function alone touches the screen and the program state.
 */
#include "files/directory_listing.h"

#include <chrono>
#include <cstdio>

#include "editor/field_editor.h"
#include "screen/screen_common.h"
#include "state/text.h"

namespace qx {

namespace {

constexpr size_t kWideColumn = 16;
constexpr size_t kWideColumns = 5;

// The directory that the listing's heading names: the pattern up to its
// last "\", as typed.
std::string listedDirectory(const std::string& pattern) {
  // A pattern such as \*.PUZ has its last backslash at 0; cutting there would leave nothing, so
  // the root is named by the backslash itself.
  size_t slash = pattern.rfind('\\');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "\\" : pattern.substr(0, slash);
}

std::string padRight(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string padLeft(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// "CATS     PUZ" for a name that fits 8 + 3, the whole name otherwise.
std::string nameColumns(const std::string& name) {
  size_t dot = name.find('.');
  bool special = name == "." || name == "..";
  std::string base = special || dot == std::string::npos ? name : name.substr(0, dot);
  std::string ext = special || dot == std::string::npos ? "" : name.substr(dot + 1);
  // Only the first dot splits the name, so a second one ends up in ext and sends A.B.C here to be
  // shown whole. A name of 12 characters or more gets a blank behind it and pushes the rest of its
  // line right.
  if (base.empty() || base.size() > 8 || ext.size() > 3 || ext.find('.') != std::string::npos)
    return padRight(name, 12) + (name.size() >= 12 ? " " : "");
  return padRight(base, 8) + " " + padRight(ext, 3);
}

std::string dateAndTime(int64_t modified) {
  using namespace std::chrono;
  const sys_seconds when{seconds{modified}};
  // Rounding down to the day, not towards zero, keeps the time of day from going negative before
  // 1970.
  const sys_days day = floor<days>(when);
  const year_month_day date{day};
  const hh_mm_ss clock{when - day};
  int hour = static_cast<int>(clock.hours().count());
  char text[32];
  // 0 seconds gives 01-01-70  12:00a: hours 0 and 12 both show as 12, and 13 shows as 1 with p.
  std::snprintf(text, sizeof text, "%02u-%02u-%02d  %2d:%02d%c", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), (static_cast<int>(date.year()) % 100 + 100) % 100,
                hour % 12 == 0 ? 12 : hour % 12, static_cast<int>(clock.minutes().count()),
                hour < 12 ? 'a' : 'p');
  return text;
}

std::string longLine(const DirectoryEntry& e) {
  // Both forms are 10 characters wide, which keeps the dates in line for sizes up to nine digits.
  std::string size = e.isDirectory ? " <DIR>    " : " " + padLeft(std::to_string(e.size), 9);
  return nameColumns(e.name) + size + " " + dateAndTime(e.modified);
}

void addWideLines(std::vector<std::string>& lines, const std::vector<DirectoryEntry>& entries) {
  std::string row;
  size_t used = 0;
  auto finishRow = [&] {
    row.erase(row.find_last_not_of(' ') + 1);
    lines.push_back(row);
    row.clear();
    used = 0;
  };
  for (const DirectoryEntry& e : entries) {
    std::string text = e.isDirectory ? "[" + e.name + "]" : e.name;
    // 15 characters take one column, 16 take two. The brackets count, so a directory name of 14
    // letters takes two.
    size_t columns = text.size() / kWideColumn + 1;  // at least one blank behind
    // The test of used keeps an entry wider than a whole row from putting an empty row before
    // itself.
    if (used > 0 && used + columns > kWideColumns) finishRow();
    row += padRight(text, columns * kWideColumn);
    used += columns;
  }
  if (used > 0) finishRow();
}

}  // namespace

DirectoryMask splitDirectoryMask(const std::string& mask) {
  DirectoryMask result;
  std::string pattern;
  for (const std::string& word : blankSeparatedWords(mask)) {
    size_t slash = word.find('/');
    std::string name = word.substr(0, slash);
    if (!name.empty()) pattern += (pattern.empty() ? "" : " ") + name;
    // For *.PUZ/P/W the pattern takes *.PUZ, then P is passed over and W sets wide; npos after the
    // last switch ends the loop.
    while (slash != std::string::npos) {
      size_t next = word.find('/', slash + 1);
      std::string sw =
          word.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
      if (sw == "W" || sw == "w") result.wide = true;
      slash = next;
    }
  }
  result.pattern = pattern;
  return result;
}

std::vector<std::string> directoryListingLines(const std::string& pattern,
                                               const std::vector<DirectoryEntry>& entries, bool wide) {
  std::vector<std::string> lines{"", " Directory of " + listedDirectory(pattern), ""};
  if (wide)
    addWideLines(lines, entries);
  else
    for (const DirectoryEntry& e : entries) lines.push_back(longLine(e));
  lines.push_back(padLeft(std::to_string(entries.size()), 9) + " File(s)");
  return lines;
}

void DirectoryListing(ProgramState& s) {
  Console& c = s.console;
  HeaderScreen(s);
  c.write("Enter the directory search mask ");
  s.directoryMask =
      EditField(s, {.row = c.row(), .col = c.col(), .maxLen = 80, .upperCase = true}, s.directoryMask).text;

  HeaderScreen(s);
  const DirectoryMask mask = splitDirectoryMask(s.directoryMask);
  std::vector<DirectoryEntry> entries;
  const int firstRow = c.row();
  // Assigned rather than appended, so running the step again would not double the entries.
  s.guard.step([&] { entries = s.files.list(mask.pattern); });
  c.locate(firstRow, 1);  // the error handler may have moved the cursor
  // Running text: a long listing scrolls the header away, as the command's
  // own output would.
  for (const std::string& line : directoryListingLines(mask.pattern, entries, mask.wide)) {
    c.write(line);
    c.endLine();
  }
  c.setColour(s.highlightColour, 0);
  c.write("Press any key to continue");
  c.endLine();
  c.setNormalColour();
  WaitForKey(s);
}

}  // namespace qx
