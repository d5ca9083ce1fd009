/*
 * Turns the typed options into a checked plan, makes one puzzle for each word list and writes them
 * as a single PDF. BookRun carries the state: run() sets the options, the page plan and the
 * largest grid sides, and madeBook() and made() rely on them, so they can't be called earlier.
 * Seeds run on from puzzle to puzzle, and the grids accepted so far are remembered so that no two
 * are alike. The PDF is built whole in memory before anything is written. Failures leave as a
 * Refusal with an exit status and a message, after the progress bar is erased and the waiting
 * notes are shown.
 */
#include "cli/book_command.h"

#include <algorithm>
#include <set>

#include "cli/book_lists_reading.h"
#include "cli/output_names.h"
#include "cli/outputs.h"
#include "cli/progress_line.h"
#include "cli/refusal.h"
#include "export/book_renderer.h"
#include "make/failure_text.h"
#include "make/make_puzzle.h"
#include "make/setting_values.h"
#include "make/settings.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "state/text.h"

namespace qx {
namespace {

constexpr char kDefaultBookTitle[] = "Word Searches";
constexpr size_t kMostBookTitle = 80;  // characters
constexpr int kDefaultSolutionsPerPage = 6;
constexpr int kDefaultLargePrintSolutionsPerPage = 1;
// The bar is shown once a book has taken this long.
constexpr int64_t kBarFirstShowMs = 1000;

Refusal badUse(const std::string& message) { return {exit_status::badUse, message}; }

BookOptions bookOptionsOf(const BookArguments& a) {
  BookOptions o;
  o.largePrint = a.largePrint;
  o.title = a.title.value_or(kDefaultBookTitle);
  // printableText must give the title back unchanged, both without a limit and with the limit of
  // 80 characters, so a title it would alter or cut is refused instead of being changed in the
  // book.
  if (o.title.empty() || printableText(o.title) != o.title ||
      printableText(o.title, kMostBookTitle) != o.title)
    throw badUse("--title " + printableText(o.title, kMostQuotedCharacters) +
                 ": the book's title is text of 1 to " + std::to_string(kMostBookTitle) + " characters");
  if (a.trim) {
    std::string names;
    const TrimSize* found = nullptr;
    // The loop runs on after a match, because `names` must hold the whole list for the message
    // below.
    for (const TrimSize& t : trimSizes()) {
      names += (names.empty() ? "" : ", ") + std::string(t.name);
      if (upperCased(*a.trim) == upperCased(std::string(t.name))) found = &t;
    }
    if (!found) throw badUse("--trim " + printableText(*a.trim) + ": the trim sizes are " + names);
    o.trim = found->trim;
  }
  o.solutionsPerPage = a.largePrint ? kDefaultLargePrintSolutionsPerPage : kDefaultSolutionsPerPage;
  if (a.solutionsPerPage) {
    const std::optional<uint64_t> n = wholeNumber(*a.solutionsPerPage, 0, UINT64_MAX);
    if (!n || !solutionsPerPageAllowed(static_cast<int>(*n)))
      throw badUse("--solutions-per-page " + printableText(*a.solutionsPerPage) +
                   ": the solutions go 1, 2, 4 or 6 to a page");
    o.solutionsPerPage = static_cast<int>(*n);
  }
  return o;
}

// The letters rule and the fill's language of the book's puzzles, read as
// a make reads its own.
MakeSettings lettersOf(const BookArguments& a) {
  MakeSettings s;
  for (const auto& [name, value] :
       {std::pair{"letters", a.letters}, std::pair{"fillLetters", a.fillLetters}}) {
    // Both names have to be rows of the settings table, since row is dereferenced without a test.
    // An option that was not given keeps the value MakeSettings starts with.
    const Setting* row = settingNamed(name);
    if (value)
      if (std::optional<SettingProblem> p = storeSetting(*row, *value, s))
        throw badUse(std::string(row->option) + " " + printableText(*value) + ": " + p->what);
  }
  return s;
}

// The book's type sizes, as a message names them.
std::string typeSizesText(const BookOptions& o) {
  return o.largePrint ? "large print (grid letters of 20 pt, the list in 16 pt)" : "the book's type sizes";
}

// A grid's cells, to tell two puzzles' grids apart.
std::string cellsOf(const engine::Grid& g) {
  // The size goes in front because the letters alone are ambiguous: a 2x3 and a 3x2 grid can hold
  // the same six letters in reading order, but they start with "2x3:" and "3x2:". Columns and rows
  // count from 1, and at() takes the column first.
  std::string cells = std::to_string(g.cols()) + "x" + std::to_string(g.rows()) + ":";
  for (int r = 1; r <= g.rows(); ++r)
    for (int c = 1; c <= g.cols(); ++c) appendUtf8(cells, g.at(c, r));
  return cells;
}

// One run of the command. It keeps references to the arguments and the services, so both must
// outlive it. run() is the way in; the other methods use what it has set.
class BookRun {
 public:
  // lettersOf may throw here, so a wrong --letters or --fill-letters is refused before run() looks
  // at any other option.
  BookRun(const BookArguments& a, CliServices& h)
      : a_(a), h_(h), line_(steadyMilliseconds(), kBarFirstShowMs), letters_(lettersOf(a)) {}

  int run();

 private:
  void say(const std::string& message) {
    if (!a_.quiet) h_.io.writeStandardError("qx_grid: " + message + "\n");
  }
  // The bar erased, then what the makes noted, which waited for it.
  void endProgress() {
    h_.io.writeStandardError(line_.erase());
    for (const std::string& note : notes_) say(note);
    notes_.clear();
  }
  // The book's puzzles from their lists, from `seed` on, and its PDF
  // drawn; `seed` ends after the last one's. Throws Refusal.
  std::string madeBook(const std::vector<SourcedList>& lists, uint32_t& seed, long long creationDate);
  // Also the place where an interrupt is noticed between puzzles and between drawn pages. The test
  // comes before the one for quiet, so a run that shows no bar can be stopped too. The Refusal it
  // throws travels out through renderBook when that is the caller.
  void showProgress(int done, int total, const char* what) {
    if (h_.interrupt.load()) throw Refusal{exit_status::notMade, "stopped; nothing written"};
    if (a_.quiet || !h_.io.standardErrorIsTerminal()) return;
    if (auto text = line_.bar(steadyMilliseconds(), done, total, what)) h_.io.writeStandardError(*text);
  }
  // Puzzle i of the book from its list, from `seed` on: a grid no earlier
  // puzzle has, as large as its page holds beside the list.
  Puzzle made(const SourcedList& list, int i, uint32_t seed);
  void noteTheMake(const SourcedList& list, const Puzzle& p);
  // What would give a grid larger than `side`, and why it is that small.
  std::string largerPageText(int side) const;

  const BookArguments& a_;
  CliServices& h_;
  ProgressLine line_;
  BookOptions options_;
  BookPlan plan_;
  int mostPageSide_ = 0;  // of a puzzle page's grid
  int mostSide_ = 0;      // of a grid on its page and in its solution's share of a page
  // The cellsOf text of the puzzles accepted so far; a grid that did not fit its page is not
  // entered.
  std::set<std::string> grids_;
  MakeSettings letters_;  // the letters rule and the fill's language, as the options set them
  std::vector<std::string> notes_;
};

// Tries until a grid is both new and fits its page. A repeated grid is tried again from the next
// seed at the same size; a grid that leaves the list too little room is tried again with a lower
// limit on its side. The request is kept between tries, so a seed moved on for a repeated grid
// stays moved on when the size later drops.
Puzzle BookRun::made(const SourcedList& list, int i, uint32_t seed) {
  const DifficultyLevel& level = difficultyLevel(list.list.difficulty);
  MakeSettings s = letters_;
  s.words = list.list.words;
  // Tested for each list and not once in lettersOf, because the script is known only when the
  // words are, and the lists of one book may differ in it.
  if (s.fillLanguage && s.fillLanguage->script != s.words->script)
    throw badUse(list.source + ": the list is written in " + std::string(scriptName(s.words->script)) +
                 " letters, and --fill-letters names " + std::string(s.fillLanguage->name) + ", written in " +
                 std::string(scriptName(s.fillLanguage->script)));
  s.title = list.list.title;
  s.level = level.level;
  MakeRequest request = requestOf(s, seed);
  int side = mostSide_;
  for (;;) {
    request.mostSide = side;
    // Keeps the least side from passing the most: a level that asks for at least 15 gets 12 once
    // the page allows no more than 12.
    request.leastSide = std::min(level.leastSide, side);
    MakeOutcome outcome = makePuzzle(request, {}, engine::StopRequest(h_.interrupt));
    if (const MakeFailure* f = std::get_if<MakeFailure>(&outcome)) {
      if (f->reason == MakeFailure::stopped) throw Refusal{exit_status::notMade, "stopped; nothing written"};
      // A book has no hidden message, so no remedy names a smaller size.
      const DoorRemedies remedies{"a larger --trim", "", largerPageText(side)};
      throw Refusal{exit_status::notMade, printableText(list.source) + ": " + failureText(*f, remedies)};
    }
    Puzzle p = std::move(std::get<Puzzle>(outcome));
    if (grids_.count(cellsOf(p.grid)) > 0) {  // the same list again, and the same grid
      request.seed = *p.seed + 1;
      continue;
    }
    bool fits = true;
    // The page is laid out just to learn whether it fits, and the result is dropped; the book is
    // drawn later by renderBook. The puzzle is copied into the call because p is still needed
    // below.
    puzzlePage(BookPuzzle{p, {}}, i, options_, plan_, fits);
    if (fits) {
      grids_.insert(cellsOf(p.grid));
      return p;
    }
    // Counts down from the grid that came out, not from the limit: with a limit of 20 and a grid
    // of 17 by 15, the next limit is 16.
    side = std::max(p.grid.cols(), p.grid.rows()) - 1;  // a smaller grid leaves the list more room
    if (side < kLeastFixedSide)
      throw Refusal{exit_status::notMade, printableText(list.source) + ": its word list does not fit a " +
                                              std::string(trimSize(options_.trim).shown) + " page in " +
                                              typeSizesText(options_) + "; fewer words would help"};
  }
}

// Names the bound that really holds. Say a page takes a side of 25 and a solution's share 20, so
// mostSide_ is 20: a failure at 17 means the list pushed the grid down, and one at 20 means the
// solution's share did. Were the share 30, mostSide_ would be 25, the page itself would be the
// bound, and fewer solutions to a page would not help.
std::string BookRun::largerPageText(int side) const {
  const std::string page = "a " + std::string(trimSize(options_.trim).shown) + " page";
  const std::string most = gridSizeText(side, side) + " in " + typeSizesText(options_);
  if (side < mostSide_)
    return "a larger --trim (" + page + " holds this word list beside a grid of at most " + most + ")";
  if (mostSide_ < mostPageSide_)
    return "fewer --solutions-per-page, or a larger --trim (a solution's share of " + page + " at " +
           std::to_string(options_.solutionsPerPage) + " to a page holds grids of at most " + most + ")";
  return "a larger --trim (" + page + " holds grids of at most " + most + ")";
}

// Collects notes instead of writing them, since the bar may be on the screen. Copies are given as
// indexes into p.entries, so this must run before the puzzle is moved into the book.
void BookRun::noteTheMake(const SourcedList& list, const Puzzle& p) {
  const std::string source = printableText(list.source) + ": ";
  for (const DuplicateEntry& d : p.notes.duplicates)
    notes_.push_back(source + "left out " + d.shown + " (line " + std::to_string(d.line) +
                     "): a duplicate of " + d.firstShown + " (line " + std::to_string(d.firstLine) + ")");
  if (!p.notes.folded.empty()) {
    std::string named;
    for (const std::string& w : p.notes.folded) named += (named.empty() ? "" : ", ") + w;
    notes_.push_back(source + "letters with marks stand in the grid as their base letters in " + named +
                     " (--letters keep keeps them)");
  }
  for (const Entry& e : p.notes.leftOut)
    notes_.push_back(source + "left out " + e.shown + ": it lies inside another word");
  for (const EntryCopy& c : p.notes.copies)
    notes_.push_back(source + p.entries[static_cast<size_t>(c.entry)].shown + " reads twice in the grid");
}

std::string BookRun::madeBook(const std::vector<SourcedList>& lists, uint32_t& seed, long long creationDate) {
  const int count = static_cast<int>(lists.size());
  std::vector<BookPuzzle> book;
  for (int i = 0; i < count; ++i) {
    Puzzle p = made(lists[i], i, seed);
    noteTheMake(lists[i], p);
    // The next puzzle starts one past the seed this one settled on: begun at 100 and settled at
    // 103, the next begins at 104.
    seed = *p.seed + 1;
    book.push_back({std::move(p), std::string(difficultyLevel(lists[i].list.difficulty).chapter)});
    showProgress(i + 1, count, "puzzles made");
  }
  try {
    return renderBook(book, options_, creationDate,
                      [&](int drawn, int pages) { showProgress(drawn, pages, "pages drawn"); });
  } catch (const BookPageDoesNotFit& f) {
    // f.number counts the puzzles from 1 and the lists are indexed from 0, so puzzle 3 comes from
    // lists[2]. This holds because the book was filled in the order of the lists.
    const SourcedList& list = lists[static_cast<size_t>(f.number) - 1];
    throw Refusal{exit_status::notMade,
                  f.solution ? "--solutions-per-page " + std::to_string(options_.solutionsPerPage) +
                                   ": the solution of puzzle " + std::to_string(f.number) + " (" +
                                   printableText(list.source) + ") does not fit its share of a page in " +
                                   typeSizesText(options_) + "; fewer solutions to a page would help"
                             : printableText(list.source) + ": the puzzle does not fit its page in " +
                                   typeSizesText(options_)};
  } catch (const SheetFontMissing& f) {
    throw sheetFontRefusal(f);
  } catch (const SheetFontFailure& f) {
    throw sheetFontRefusal(f);
  }
}

// The options, the seed and the output's name are checked before any list is read, so a mistyped
// option is reported without waiting for files or searches.
int BookRun::run() {
  options_ = bookOptionsOf(a_);
  Difficulty difficulty = Difficulty::medium;
  if (a_.difficulty) {
    const std::optional<Difficulty> named = difficultyNamed(*a_.difficulty);
    if (!named)
      throw badUse("--difficulty " + printableText(*a_.difficulty) + ": the difficulties are " +
                   difficultyNames());
    difficulty = *named;
  }
  uint32_t seed = h_.io.clockSeed();
  if (a_.seed) {
    const std::optional<uint64_t> given = wholeNumber(*a_.seed, 0, kMostSeed);
    if (!given) throw badUse("--seed " + printableText(*a_.seed) + ": " + settingNamed("seed")->what);
    seed = static_cast<uint32_t>(*given);
  }
  const long long creationDate = pdfCreationDate(h_.io);
  if (a_.out && *a_.out != kStandardStream) {
    try {
      // Compared in capitals, so that book.csv and BOOK.CSV count as one file.
      if (upperCased(programFileName(*a_.out)) == upperCased(programFileName(a_.source)))
        throw badUse(printableText(*a_.out) + " names the file being read; the book would replace it");
    } catch (const PlatformError& e) {
      throw Refusal{exit_status::fileFailed, fileFailureText("write", *a_.out, e.code)};
    }
  }

  std::vector<SourcedList> lists = readBookLists(h_.files, a_.source, difficulty, letters_.letters);
  // Brings each chapter's lists together, which the counting below needs. The sort is stable, so
  // lists of one difficulty stay in the order they were read.
  std::stable_sort(lists.begin(), lists.end(), [](const SourcedList& x, const SourcedList& y) {
    return x.list.difficulty < y.list.difficulty;
  });
  const int count = static_cast<int>(lists.size());
  std::vector<int> chapters;  // the puzzles in each
  for (int i = 0; i < count; ++i) {
    // A new count starts wherever the difficulty changes: easy, easy, hard gives 2 and 1, with no
    // empty chapter for medium.
    if (i == 0 || lists[i].list.difficulty != lists[i - 1].list.difficulty) chapters.push_back(0);
    ++chapters.back();
  }
  plan_ = bookPlan(chapters, options_);
  mostPageSide_ = mostPuzzleSide(options_, plan_);
  mostSide_ = std::min(mostPageSide_, mostSolutionSide(options_, plan_));

  // Kept because madeBook moves `seed` on. It ends one past the last puzzle's, hence the seed - 1
  // in the closing message.
  const uint32_t firstSeed = seed;
  std::string pdf;
  try {
    pdf = madeBook(lists, seed, creationDate);
  } catch (...) {
    // Erases the bar and writes the waiting notes first, so the error message that follows starts
    // on a clean line.
    endProgress();
    throw;
  }
  endProgress();

  const std::string out = a_.out.value_or("");
  try {
    if (out == kStandardStream)
      h_.io.writeStandardOutput(pdf);
    else
      h_.files.writeAll(programFileName(out), pdf);
  } catch (const PlatformError& e) {
    throw Refusal{exit_status::fileFailed,
                  fileFailureText("write", out == kStandardStream ? "standard output" : out, e.code)};
  }
  // Goes to standard error, so it does not mix with a PDF written to standard output.
  say(std::to_string(count) + (count == 1 ? " puzzle" : " puzzles") + " on " + std::to_string(plan_.pages()) +
      " pages; seeds " + std::to_string(firstSeed) + " to " + std::to_string(seed - 1));
  return exit_status::made;
}

}  // namespace

int makeBook(const BookArguments& arguments, CliServices& services) {
  if (!arguments.out)
    throw badUse("book: name the PDF to write with -o FILE or --pdf FILE (- for standard output)");
  BookRun run(arguments, services);
  return run.run();
}

}  // namespace qx
