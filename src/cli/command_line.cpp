/*
 * Turns command-line arguments into one run of make, export or serve. CLI11 fills Options with
 * mostly raw strings; Run then checks the values, reads the inputs, searches or loads puzzles and
 * passes them to WriteOutputs. Refused values and failures travel as a Refusal, which
 * RunCommandLine prints and turns into the exit status. make and exportPuzzle settle the output
 * names before reading any input, and finish reading and searching before they write, so a refusal
 * up to that point writes no output. Files, standard streams, the interrupt flag and the web
 * server are reached through CliServices.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "cli/outputs.h"
#include "cli/progress_line.h"
#include "export/finished_puzzle.h"
#include "export/headless_make.h"
#include "export/option_values.h"
#include "export/sheet_font.h"
#include "files/puzzle_file_format.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/mask_match.h"
#include "puzzle/search_screen.h"
#include "words/sort_words.h"
#include "state/program_state.h"
#include "state/text.h"
#include "web/limits.h"
#include "words/word_list_file.h"

#ifndef QX_VERSION
#error "QX_VERSION comes from the project's version"
#endif

namespace qx {

namespace {

constexpr char kStandardInputName[] = "standard input";
constexpr char kStopped[] = "stopped; nothing written";

// The options as typed; values are checked after parsing, with messages of
// our own.
struct Options {
  // The defaults are text as well, so they pass through the same checks as typed values.
  std::string words, title, fill = "80", tries = "1", paper = "a4", perPage = "1", count = "1";
  std::vector<std::string> puzzleFiles;
  std::optional<std::string> seed;  // none: from the clock
  std::optional<std::string> directions, level, size, avoid;
  OutputRequest out;                // paper, sheets per page and date are set once checked
  bool keepContained = false, allowCopies = false, quiet = false, noHint = false;
  std::optional<std::string> listen, workers;  // serve's; none: its defaults
};

// A message and the exit status it ends the run with.
struct Refusal {
  int status;
  std::string message;
};

const char* errorText(int code) {
  switch (code) {
    case err::FileNotFound: return "file not found";
    case err::PathNotFound: return "path not found";
    case err::PermissionDenied: return "permission denied";
    case err::DiskFull: return "disk full";
    case err::TooManyFiles: return "too many files";
    case err::BadFileName:
    case err::BadFileNameOrNumber: return "bad file name";
    case err::DeviceUnavailable: return "device unavailable";
    case err::DeviceIoError: return "device I/O error";
    case err::OutOfMemory: return "longer than any such file";  // reads are bounded by what the file can hold
    default: return "path/file access error";
  }
}

std::string fileFailureText(const char* verb, const std::string& path, int code) {
  return std::string("cannot ") + verb + " " + printableText(path) + ": " + errorText(code) + " (error " +
         std::to_string(code) + ")";
}

// Each command returns an exit status or throws a Refusal. The services are held by reference, so
// they have to outlive the Run.
class Run {
 public:
  explicit Run(CliServices& services) : h_(services) {}

  int make(const Options& o);
  int exportPuzzle(const Options& o);
  int serve(const Options& o);
  // Refusals go through say and show even with --quiet; note is for what --quiet drops.
  void say(const std::string& message) { h_.io.writeStandardError("qx_grid: " + message + "\n"); }
  void note(const Options& o, const std::string& message) {
    if (!o.quiet) say(message);
  }

 private:
  OutputRequest outputs(const Options& o, int count);
  MakeRequest makeRequest(const Options& o);
  // A word list as the file or standard input ("-") holds it.
  WordListFile readList(const std::string& path);
  int write(const std::vector<PuzzleToWrite>& puzzles, const std::vector<std::string>& names,
            const OutputRequest& request);
  SearchTick progress(const Options& o, ProgressLine& line);

  CliServices& h_;
};

// Unwraps a checked value, or ends the run with badUse. The caller builds the message before the
// call, also when the value is good, so its text may not depend on the check having failed.
template <class T>
T checked(std::optional<T> value, const std::string& message) {
  if (!value) throw Refusal{exit_status::badUse, message};
  return *value;
}

// Builds the output request and refuses bad names while nothing has been read or searched yet.
// count is the number of puzzles, which OutputPaths needs to list the files of the whole run.
OutputRequest Run::outputs(const Options& o, int count) {
  OutputRequest r = o.out;
  r.sheet.paper =
      checked(paperNamed(o.paper), "--paper " + printableText(o.paper) + ": the paper is a4 or letter");
  r.sheet.hint = !o.noHint;
  r.perPage = static_cast<int>(checked(wholeNumber(o.perPage, 1, kMostSheetsPerPage),
                                       "--per-page " + printableText(o.perPage) + ": a page holds 1 or " +
                                           std::to_string(kMostSheetsPerPage) + " sheets"));
  // Checked before the search: a name that cannot be written, two outputs
  // into one file (the later would replace the earlier), or an output onto
  // the file being read.
  const auto sameFileKey = [](const std::string& path) {
    // The key is for comparing and is never opened. lexically_normal works on the text alone, so
    // the file need not exist: ./out.pdf becomes out.pdf, and in upper case it equals the key of
    // OUT.PDF.
    std::string name = programFileName(std::filesystem::path(path).lexically_normal().string());
    std::transform(name.begin(), name.end(), name.begin(), dosUpper);  // names match in any letter case
    return name;
  };
  std::set<std::string> inputKeys;
  // make sets words and export sets puzzleFiles, so an empty words means the inputs are puzzle
  // files.
  std::vector<std::string> inputs = o.words.empty() ? o.puzzleFiles : std::vector<std::string>{o.words};
  if (o.avoid) inputs.push_back(*o.avoid);
  for (const std::string& input : inputs) {
    try {
      // Standard input is no file, so no output can replace it.
      if (input != "-") inputKeys.insert(sameFileKey(input));
    } catch (const PlatformError&) {  // named when it is read
    }
  }
  std::set<std::string> names;
  for (const std::string& path : OutputPaths(r, count)) {
    std::string name;
    try {
      name = sameFileKey(path);
    } catch (const PlatformError& e) {
      throw Refusal{exit_status::fileFailed, fileFailureText("write", path, e.code)};
    }
    if (inputKeys.count(name) > 0)
      throw Refusal{exit_status::badUse,
                    printableText(path) + " names the file being read; an output would replace it"};
    // insert reports a key that is already there: --pdf sheet.out with --svg Sheet.OUT is refused,
    // as both give the same key.
    if (!names.insert(name).second)
      throw Refusal{exit_status::badUse, printableText(path) +
                                             " names the file of another output; each output needs a file of "
                                             "its own"};
  }
  // The clock is not asked: the date is a constant unless SOURCE_DATE_EPOCH is set, so it does not
  // change from one run to the next. A value there that does not parse refuses the run instead of
  // falling back to the constant.
  r.creationDate = kFixedCreationDate;
  if (const auto epoch = h_.io.environment("SOURCE_DATE_EPOCH"))
    r.creationDate = static_cast<long long>(
        checked(wholeNumber(*epoch, 0, kLatestPdfDate),
                "SOURCE_DATE_EPOCH " + printableText(*epoch) + ": not a whole number of seconds up to " +
                    std::to_string(kLatestPdfDate) + ", the end of the year 9999"));
  return r;
}

engine::DirectionSet directionsOf(const Options& o) {
  // The parser refuses --level together with --directions, so the order of these tests decides
  // nothing; with neither, the default level applies.
  if (o.level)
    return levelDirections(static_cast<int>(checked(wholeNumber(*o.level, kLeastLevel, kMostLevel),
                                                    "--level " + printableText(*o.level) + ": the level is " +
                                                        std::to_string(kLeastLevel) + " to " +
                                                        std::to_string(kMostLevel))));
  if (!o.directions) return levelDirections(kDefaultLevel);
  const std::vector<engine::Direction> list = checked(
      directionList(*o.directions),
      "--directions " + printableText(*o.directions) + ": a list of direction names separated by commas, of these: " +
          directionNamesText());
  // The list is not completed for the user here: --directions down,up is refused because right is
  // missing.
  if (std::find(list.begin(), list.end(), engine::Direction::right) == list.end())
    throw Refusal{exit_status::badUse, "--directions " + printableText(*o.directions) + ": " + kDirectionsNeedRight};
  return engine::DirectionSet::of(list);
}

void keepToTheProgramsLimits(MakeRequest& r);

WordListFile Run::readList(const std::string& path) {
  const bool fromInput = path == "-";
  const std::string source = fromInput ? kStandardInputName : path;
  std::string bytes;
  try {
    // Both sources get the same byte limit, and a failure of either is reported under the name in
    // source, since a bare dash would tell the user little.
    bytes = fromInput ? h_.io.readStandardInput(kMostWordListBytes)
                      : h_.files.readAll(programFileName(path), kMostWordListBytes);
  } catch (const PlatformError& e) {
    throw Refusal{exit_status::fileFailed, fileFailureText("read", source, e.code)};
  }
  // An interrupt may arrive during the read, above all while standard input waits for typing;
  // testing here ends the run before what came in is taken for the list.
  if (h_.interrupt.load()) throw Refusal{exit_status::notMade, kStopped};
  WordListFile list = parseWordList(bytes);
  if (list.problem) throw Refusal{exit_status::badUse, wordListMessage(source, *list.problem)};
  return list;
}

// Checks the option values before the word list is opened, so a mistyped number is refused without
// first waiting for standard input. The limits of the puzzle file come last, since they concern
// the words that were read.
MakeRequest Run::makeRequest(const Options& o) {
  MakeRequest r;
  r.fill =
      static_cast<int16_t>(checked(wholeNumber(o.fill, kLeastFill, kMostFill),
                                   "--fill " + printableText(o.fill) + ": the fill is a whole number from " +
                                       std::to_string(kLeastFill) + " to " + std::to_string(kMostFill)));
  // The clock is used when --seed is absent; make notes the seed at the end, so the run can be
  // repeated with it.
  r.seed = !o.seed ? h_.io.clockSeed()
                   : static_cast<uint32_t>(checked(wholeNumber(*o.seed, 0, kMostSeed),
                                                   "--seed " + printableText(*o.seed) +
                                                       ": the seed is a whole number from 0 to " +
                                                       std::to_string(kMostSeed)));
  r.tries = static_cast<int>(checked(wholeNumber(o.tries, 1, kMostTries),
                                     "--tries " + printableText(o.tries) +
                                         ": the number of searches is a whole number from 1 to " +
                                         std::to_string(kMostTries)));
  TitleValue title = titleValue(o.title);
  if (!title.cp437)
    throw Refusal{exit_status::badUse, "--title " + printableText(o.title) + ": " + title.problem};
  r.title = std::move(*title.cp437);
  r.keepContained = o.keepContained;
  r.allowCopies = o.allowCopies;
  r.directions = directionsOf(o);
  if (o.size)
    r.size = checked(gridSizeNamed(*o.size), "--size " + printableText(*o.size) +
                                                 ": the size is COLSxROWS, each side from " +
                                                 std::to_string(kLeastFixedSide) + " to " +
                                                 std::to_string(engine::kMostGridSide));

  WordListFile list = readList(o.words);
  for (const DuplicateEntry& d : list.duplicates)
    note(o, "left out " + d.shown + " (line " + std::to_string(d.line) + "): a duplicate of " + d.firstShown +
                " (line " + std::to_string(d.firstLine) + ")");
  if (!list.folded.empty()) {
    std::string named;
    for (const std::string& w : list.folded) named += (named.empty() ? "" : ", ") + w;
    note(o, "letters with marks stand in the grid as their base letters (É as E, ß as SS) in " + named);
  }
  takeEntries(r, std::move(list));
  if (o.avoid) r.avoid = readList(*o.avoid).words;
  // Without -o these limits do not apply; a grid too large for the interactive program then gets a
  // notice in make instead of a refusal.
  if (o.out.puz) keepToTheProgramsLimits(r);
  return r;
}

// The program's puzzle file and its screens hold at most kSortScreenSlots
// words, and grids and words of at most kLargestGridSide.
void keepToTheProgramsLimits(MakeRequest& r) {
  if (std::optional<std::string> problem = keptToTheProgramsLimits(r))
    throw Refusal{exit_status::badUse, "-o: " + *problem};
}

// `names` says which puzzle is which in a message: the files they come from.
int Run::write(const std::vector<PuzzleToWrite>& puzzles, const std::vector<std::string>& names,
               const OutputRequest& request) {
  // Each kind of failure gets a text of its own and a status: a puzzle that cannot be rendered as
  // asked gives badUse, a file or font that fails gives fileFailed. Problems are thrown, so a
  // normal return means WriteOutputs finished.
  try {
    WriteOutputs(puzzles, request, h_.files, h_.io);
  } catch (const SheetDoesNotFit& f) {
    // make passes no names and export passes one for each puzzle, in order. f.number counts from
    // 1, so puzzle 2 is names[1].
    const std::string which = names.empty() ? "the puzzle" : "puzzle " + std::to_string(f.number) + " (" +
                                                                printableText(names[f.number - 1]) + ")";
    throw Refusal{exit_status::badUse, "--per-page " + std::to_string(request.perPage) + ": " + which +
                                           " does not fit its share of a page at a legible size; " +
                                           "--per-page 1 gives each sheet a page"};
  } catch (const FileFailure& f) {
    throw Refusal{exit_status::fileFailed, fileFailureText("write", f.path, f.code)};
  } catch (const SheetFontFailure& f) {
    throw Refusal{exit_status::fileFailed, fileFailureText("read", f.path, f.code) +
                                               "; the sheets need the DejaVu fonts (fonts-dejavu-core)"};
  } catch (const PlatformError& e) {  // a record the renderers refuse
    throw Refusal{exit_status::badUse, "cannot render the puzzle (error " + std::to_string(e.code) + ")"};
  }
  return exit_status::made;
}

SearchTick Run::progress(const Options& o, ProgressLine& line) {
  // An empty tick draws no progress. That is the case with --quiet and when standard error goes to
  // a file or pipe, where a line redrawn in place would pile up.
  if (o.quiet || !h_.io.standardErrorIsTerminal()) return {};
  // The returned function keeps a reference to line, so line has to live until the search is over.
  // update may return nothing, and then nothing is written for that tick.
  return [this, &line](uint64_t candidates, uint64_t backtracks) {
    if (auto text = line.update(steadyMilliseconds(), candidates, backtracks))
      h_.io.writeStandardError(*text);
  };
}

int Run::make(const Options& o) {
  const int count = static_cast<int>(checked(wholeNumber(o.count, 1, kMostSetPuzzles),
                                             "--count " + printableText(o.count) + ": a set has 1 to " +
                                                 std::to_string(kMostSetPuzzles) + " puzzles"));
  const OutputRequest out = outputs(o, count);
  const MakeRequest request = makeRequest(o);
  ProgressLine line(steadyMilliseconds());
  std::vector<MakeResult> set = MakeSet(request, count, progress(o, line), engine::StopRequest(h_.interrupt));
  // Erased before the notices, or the first of them would run on from the progress text.
  h_.io.writeStandardError(line.erase());

  // Words in the results are CP437 letters; shownAs gives the spelling to show for them, and a
  // word with no entry there is converted to UTF-8 as it stands.
  const auto shown = [&](const std::string& letters) {
    const auto found = request.shownAs.find(letters);
    return found == request.shownAs.end() ? cp437ToUtf8(letters) : found->second;
  };
  // The puzzles of a set share one request and so one word list, which lets the first result speak
  // for them all. front and back rely on MakeSet returning at least one result.
  for (const std::string& w : set.front().leftOut)
    note(o, "left out " + shown(w) + ": it lies inside another word, forwards or backwards (" +
                "--keep-contained keeps it)");
  // Which puzzle of a set a line speaks of.
  const auto ofPuzzle = [&](size_t i) { return count == 1 ? std::string() : "puzzle " + std::to_string(i + 1) + ": "; };
  // Testing the last result alone relies on MakeSet ending a set at its first failure. With three
  // results the message starts with puzzle 3, and the throw comes before the write, so the puzzles
  // already made are not written either.
  const MakeResult& last = set.back();
  if (last.end == MakeResult::stopped) throw Refusal{exit_status::notMade, kStopped};
  if (last.end != MakeResult::made)
    throw Refusal{exit_status::notMade, ofPuzzle(set.size() - 1) + notMadeMessage(request, last)};
  std::vector<PuzzleToWrite> puzzles;
  for (size_t i = 0; i < set.size(); ++i) {
    MakeResult& made = set[i];
    // c.word counts from 0 while WordList has its first word at 1, so word 0 is WordList[1]. A
    // second reading is reported and the puzzle is kept.
    for (const engine::WordCopy& c : made.copies)
      note(o, ofPuzzle(i) + shown(made.record.WordList[c.word + 1]) + " reads twice: also from column " +
                  std::to_string(c.place.col) + ", row " + std::to_string(c.place.row) + ", going " +
                  trimBlanks(std::string(statusName(c.place.direction))));
    if (made.record.gridCols > kLargestGridSide || made.record.gridRows > kLargestGridSide)
      note(o, ofPuzzle(i) + "the grid of " + gridSizeText(made.record.gridCols, made.record.gridRows) +
                  " is larger than the interactive program holds (" +
                  gridSizeText(kLargestGridSide, kLargestGridSide) + "); -o cannot store it");
    // The record carries its own file name, so each puzzle of a set gets the one it is stored
    // under; pathOf counts puzzles from 1, i from 0.
    if (out.puz) made.record.fileName = upperCased(programFileName(pathOf(*out.puz, static_cast<int>(i) + 1, count)));
    // No seed for a single puzzle's key: the key of a puzzle file exported
    // later names none, and the two give the same pages. A set's keys name
    // each puzzle's seed.
    puzzles.push_back(
        {made.record, count == 1 ? std::nullopt : std::optional(made.seed), request.directions, request.shownAs});
  }
  const int status = write(puzzles, {}, out);
  // write throws when it fails, so the seeds are noted only after the outputs have been written.
  for (size_t i = 0; i < set.size(); ++i) note(o, ofPuzzle(i) + "seed " + std::to_string(set[i].seed));
  return status;
}

// Loads and checks the whole list of files before the first output: if the third of three is
// damaged, the first two are not rendered either.
int Run::exportPuzzle(const Options& o) {
  const OutputRequest out = outputs(o, static_cast<int>(o.puzzleFiles.size()));
  std::vector<PuzzleToWrite> puzzles;
  for (const std::string& path : o.puzzleFiles) {
    std::string bytes;
    try {
      bytes = h_.files.readAll(programFileName(path), kMostPuzzleFileBytes);
    } catch (const PlatformError& e) {
      throw Refusal{exit_status::fileFailed, fileFailureText("read", path, e.code)};
    }
    PuzzleFileRecord record;
    try {
      // finishedPuzzleOf is called for the check alone; its result is dropped and the record
      // itself goes on to the renderers.
      record = readPuzzleFile(bytes);
      finishedPuzzleOf(record);  // a damaged file is refused before anything is written
    } catch (const PlatformError& e) {
      throw Refusal{exit_status::badUse, printableText(path) + " is damaged: it holds no finished puzzle (error " +
                                             std::to_string(e.code) + ")"};
    }
    // No search was run here that could supply a seed, directions or typed spellings, so the
    // puzzle goes on with no seed, all directions and an empty table of spellings.
    puzzles.push_back({std::move(record), std::nullopt, engine::DirectionSet::all(), {}});
  }
  return write(puzzles, o.puzzleFiles, out);
}

int Run::serve(const Options& o) {
  web::ServeOptions serve;
  serve.quiet = o.quiet;
  if (o.listen)
    serve.listen = checked(web::listenAddressNamed(*o.listen),
                           "--listen " + printableText(*o.listen) +
                               ": the address is HOST:PORT, as 127.0.0.1:8080 or [::1]:8080, with a port "
                               "from 0 (any free port) to 65535");
  if (o.workers)
    serve.workers = static_cast<int>(checked(wholeNumber(*o.workers, 1, web::kMostWorkers),
                                             "--workers " + printableText(*o.workers) +
                                                 ": the number of workers is a whole number from 1 to " +
                                                 std::to_string(web::kMostWorkers)));
  try {
    h_.serve(serve, h_.io);
  } catch (const web::ServeFailure& f) {
    throw Refusal{exit_status::fileFailed, f.message};
  }
  return exit_status::made;
}

// make and export bind the same Options fields here. They cannot clash, as a run takes exactly one
// subcommand. CLI11 writes through these references while parsing, so o has to live until the
// parse is done.
void addOutputOptions(CLI::App& command, Options& o) {
  command.add_option("--pdf", o.out.pdf, "Write the puzzle sheet as PDF")->type_name("FILE");
  command.add_option("--svg", o.out.svg, "Write the puzzle sheet as SVG (with --key also FILE-key.svg)")
      ->type_name("FILE");
  command.add_option("--text", o.out.text, "Write the puzzle sheet as UTF-8 text")->type_name("FILE");
  command.add_option("--json", o.out.json, "Write the puzzle as JSON")->type_name("FILE");
  command.add_flag("--key", o.out.key, "Add the answer key");
  command.add_option("--paper", o.paper, "Paper of PDF and SVG: a4 or letter (default a4)")
      ->type_name("PAPER");
  command.add_flag("--lowercase", o.out.sheet.lowercase, "Set the grid, the word list and the key in lowercase");
  command.add_flag("--name-line", o.out.sheet.nameLine, "Add a line for the solver's name and the date");
  command.add_flag("--no-hint", o.noHint, "Leave out the lines under the word list");
  command.add_option("--per-page", o.perPage, "Sheets on each page of the PDF: 1, or 2 small ones (default 1)")
      ->type_name("N");
  command.add_flag("-q,--quiet", o.quiet, "Only errors on standard error");
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, CliServices& services) {
  Options o;
  CLI::App app("qx_grid: word-search puzzles. With no arguments, the interactive program starts.", "qx_grid");
  app.set_version_flag("--version", std::string("qx_grid ") + QX_VERSION);
  // Exactly one subcommand. An empty argument list is therefore refused here as bad use; starting
  // the interactive program is up to the caller.
  app.require_subcommand(1);

  CLI::App* make = app.add_subcommand("make", "Make a puzzle from a word list");
  make->add_option("-w,--words", o.words, "Word list file, or - for standard input")
      ->required()
      ->type_name("FILE");
  make->add_option("-t,--title", o.title, "Title of the puzzle")->type_name("TEXT");
  make->add_option("-f,--fill", o.fill, "Percentage of the grid the words fill, 1 to 999 (default 80)")
      ->type_name("PERCENT");
  make->add_option("-s,--seed", o.seed, "Seed of the random draws (default from the clock)")->type_name("N");
  make->add_option("--count", o.count,
                   "Puzzles of the same words, 1 to 100, with the seeds after one another (default 1)")
      ->type_name("N");
  make->add_option("-o,--out", o.out.puz, "Write the program's puzzle file")->type_name("FILE.PUZ");
  make->add_option("--size", o.size, "Fix the grid: columns x rows, each 2 to 40 (default from the fill)")
      ->type_name("COLSxROWS");
  addOutputOptions(*make, o);
  make->add_flag("--keep-contained", o.keepContained, "Keep words that lie inside another word");
  // Kept for excludes below: --allow-copies and --avoid in one command are a parse error.
  CLI::Option* avoid =
      make->add_option("--avoid", o.avoid, "Words the fill never spells, forwards or backwards (a word list file)")
          ->type_name("FILE");
  make->add_flag("--allow-copies", o.allowCopies, "Let a word read twice in the grid")->excludes(avoid);
  CLI::Option* directions =
      make->add_option("--directions", o.directions,
                       "Ways words may run, separated by commas: right (always), down, down-right, up-left, left, "
                       "up, down-left, up-right (default all)")
          ->type_name("LIST");
  make->add_option("--level", o.level, "Directions by level: 1 right and down, 2 also down-right and up-right, "
                                         "3 all eight (default)")
      ->type_name("1|2|3")
      ->excludes(directions);
  make->add_option("--tries", o.tries, "Searches in all while the search ends Not Possible (default 1)")
      ->type_name("N");

  CLI::App* exporter = app.add_subcommand("export", "Render a stored puzzle file");
  exporter->add_option("puzzle-file", o.puzzleFiles, "The puzzle files; several share one PDF")
      ->required()
      ->type_name("FILE.PUZ ...");
  addOutputOptions(*exporter, o);

  CLI::App* server = app.add_subcommand("serve", "Serve the web page that makes puzzles");
  server
      ->add_option("--listen", o.listen,
                   "Address to listen on (default 127.0.0.1:8080; port 0: any free port)")
      ->type_name("HOST:PORT");
  server->add_option("--workers", o.workers, "Puzzles made at once (default one for each processor)")
      ->type_name("N");
  server->add_flag("-q,--quiet", o.quiet, "No access lines on standard error");

  Run run(services);
  // Catches a mistyped command such as mkae before CLI11 does, to name the real ones. An argument
  // that starts with a dash, or an empty one, goes on to the parser; the empty test has to come
  // before args[0][0] is read.
  if (!args.empty() && !args[0].empty() && args[0][0] != '-' && !make->check_name(args[0]) &&
      !exporter->check_name(args[0]) && !server->check_name(args[0])) {
    run.say(printableText(args[0]) + ": no such command; the commands are make, export and serve");
    return exit_status::badUse;
  }
  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // as CLI11 takes them
    app.parse(reversed);
    // One subcommand was parsed, so what is neither serve nor make is export.
    if (server->parsed()) return run.serve(o);
    return make->parsed() ? run.make(o) : run.exportPuzzle(o);
  } catch (const CLI::CallForHelp&) {
    // Help and version requests are ParseErrors too in CLI11, so they are caught ahead of the
    // general handler; otherwise --help would end as bad use.
    services.io.writeStandardOutput(app.help());
    return exit_status::made;
  } catch (const CLI::CallForVersion& e) {
    services.io.writeStandardOutput(std::string(e.what()) + "\n");
    return exit_status::made;
  } catch (const CLI::ParseError& e) {
    run.say(printableText(e.what()) + " (qx_grid --help tells the options)");
    return exit_status::badUse;
  } catch (const Refusal& r) {
    run.say(r.message);
    return r.status;
  }
}

}  // namespace qx
