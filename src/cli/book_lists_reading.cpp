/*
 * Finds out whether the path is a CSV or a folder and returns its word lists, with the source that
 * messages name. The path is first read as a file; the one error that can mean a folder leads on
 * to a listing. Word files are gathered before any is opened, so an empty or overfull folder is
 * refused early. Two forms of a name run side by side: the program's, with backslashes, opens
 * files, and the user's, in UTF-8 with slashes, appears in messages.
 */
#include "cli/book_lists_reading.h"

#include <algorithm>

#include "cli/command_line.h"
#include "cli/output_names.h"
#include "cli/refusal.h"
#include "platform/cp437.h"
#include "state/text.h"

namespace qx {
namespace {

bool isWordFile(const DirectoryEntry& e) {
  // Capitals make the ending match in any letter case. The length must exceed 4, so a file called
  // just ".txt" is not taken.
  const std::string name = upperCased(e.name);
  return !e.isDirectory && name.size() > 4 && name.substr(name.size() - 4) == ".TXT";
}

// A CSV's lists, each named by the file and its theme: "book.csv (Animals)".
std::vector<SourcedList> themed(std::vector<BookList> lists, const std::string& source) {
  std::vector<SourcedList> out;
  for (BookList& l : lists) {
    // Built before the list is moved from, since it needs the title.
    const std::string name = source + " (" + l.title + ")";
    out.push_back({std::move(l), name});
  }
  return out;
}

std::vector<DirectoryEntry> listed(Files& files, const std::string& name, const std::string& shown) {
  try {
    return files.list(name);
  } catch (const PlatformError& e) {
    throw Refusal{exit_status::fileFailed, fileFailureText("read", shown, e.code)};
  }
}

}  // namespace

std::vector<SourcedList> readBookLists(Files& files, const std::string& path, Difficulty difficulty,
                                       LettersRule rule) {
  std::string name;
  try {
    name = programFileName(path);
  } catch (const PlatformError& e) {
    throw Refusal{exit_status::fileFailed, fileFailureText("read", path, e.code)};
  }
  try {
    const BookListsRead read = parseBookCsv(files.readAll(name, kMostBookCsvBytes), path, difficulty, rule);
    if (read.problem) throw Refusal{exit_status::badUse, *read.problem};
    return themed(read.lists, path);
  } catch (const PlatformError& e) {
    // A folder is no regular file; anything else that is none is refused below.
    if (e.code != err::PathFileAccessError)
      throw Refusal{exit_status::fileFailed, fileFailureText("read", path, e.code)};
  }
  const std::vector<DirectoryEntry> entries = listed(files, name, path);
  // A name without wildcards that is no folder lists itself.
  const std::string last = name.substr(name.find_last_of('\\') + 1);
  // Compares the last part of the path with the sole entry. A match means the listing named the
  // path itself and not something inside it.
  if (entries.size() == 1 && !entries[0].isDirectory && upperCased(entries[0].name) == upperCased(last))
    throw Refusal{exit_status::fileFailed, fileFailureText("read", path, err::PathFileAccessError)};

  // The folder's own files first, then each difficulty's folder, easiest first.
  struct Found {
    std::string file, source;
    Difficulty difficulty;
  };
  std::vector<Found> found;
  for (const DirectoryEntry& e : entries)
    if (isWordFile(e)) found.push_back({name + "\\" + e.name, path + "/" + cp437ToUtf8(e.name), difficulty});
  // The levels form the outer loop so that chapters follow their order and not that of the folder
  // names. A folder named after no difficulty gives an empty optional, which equals no level, and
  // is passed over.
  for (const DifficultyLevel& level : difficultyLevels()) {
    for (const DirectoryEntry& folder : entries) {
      if (!folder.isDirectory || difficultyNamed(cp437ToUtf8(folder.name)) != level.difficulty) continue;
      const std::string folderName = name + "\\" + folder.name;
      const std::string folderShown = path + "/" + cp437ToUtf8(folder.name);
      for (const DirectoryEntry& e : listed(files, folderName, folderShown))
        if (isWordFile(e))
          found.push_back(
              {folderName + "\\" + e.name, folderShown + "/" + cp437ToUtf8(e.name), level.difficulty});
    }
  }
  if (found.empty())
    throw Refusal{exit_status::badUse, printableText(path) +
                                           ": no word files (NAME.txt) in the folder, nor in folders named " +
                                           difficultyNames()};
  if (found.size() > static_cast<size_t>(kMostBookPuzzles))
    throw Refusal{exit_status::badUse, printableText(path) + ": " + std::to_string(found.size()) +
                                           " word files; a book holds at most " +
                                           std::to_string(kMostBookPuzzles) + " puzzles"};
  std::vector<SourcedList> lists;
  for (const Found& f : found) {
    std::string bytes;
    try {
      bytes = files.readAll(f.file, kMostWordListBytes);
    } catch (const PlatformError& e) {
      throw Refusal{exit_status::fileFailed, fileFailureText("read", f.source, e.code)};
    }
    // The source was built above with slashes, so lists/easy/cats.txt gives cats.txt.
    const std::string fileName = f.source.substr(f.source.rfind('/') + 1);
    BookListsRead read = bookListOfFile(bytes, fileName, f.difficulty, f.source, rule);
    if (read.problem) throw Refusal{exit_status::badUse, *read.problem};
    // Takes the first list, so a read without a problem must have given one.
    lists.push_back({std::move(read.lists.front()), f.source});
  }
  return lists;
}

}  // namespace qx
