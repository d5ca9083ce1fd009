/*
 * Parses the arguments with CLI11 and runs one of four commands: make, export, book or serve.
 * Parsing merely stores the typed text in Options and BookArguments; values are checked
 * afterwards, most against the settings table, so that messages use the program's own words. Run
 * carries out make, export and serve; book is handed to makeBook. Both make and export check their
 * output names before the slow work and write at the end. Errors are thrown as Refusal, and
 * RunCommandLine turns them into a message on standard error and an exit status.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "cli/book_command.h"
#include "cli/output_names.h"
#include "cli/outputs.h"
#include "cli/progress_line.h"
#include "cli/refusal.h"
#include "export/book_layout.h"
#include "export/png_mask.h"
#include "export/renderers.h"
#include "export/sheet_font.h"
#include "files/puzzle_file_format.h"
#include "files/puzzle_record.h"
#include "make/book_lists.h"
#include "make/failure_text.h"
#include "make/make_puzzle.h"
#include "make/setting_values.h"
#include "make/settings.h"
#include "make/word_list_file.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/mask_match.h"
#include "web/limits.h"
#include "web/listen_address.h"

#ifndef QX_VERSION
#error "QX_VERSION comes from the project's version"
#endif

namespace qx {

namespace {

constexpr char kStandardInputName[] = "standard input";
constexpr char kStopped[] = "stopped; nothing written";

// The options as typed; values are checked after parsing, against the
// settings table, with messages of our own.
struct Options {
  // Keyed by the address of a row in the settings table, so the rows must stay in place while the
  // options are in use.
  std::map<const Setting*, std::string> values;  // the settings given, a flag as its option turns it
  std::vector<std::string> puzzleFiles;
  OutputRequest out;  // the files; the sheet's settings are set once checked
  bool quiet = false;
  std::optional<std::string> listen, workers;  // serve's; none: its defaults

  std::vector<const Setting*> given() const {
    std::vector<const Setting*> rows;
    for (const auto& [row, value] : values) rows.push_back(row);
    return rows;
  }
};

// A setting as the command line names it: its long option.
std::string optionName(const Setting& s) {
  // Takes what follows the last comma: "-o,--out" gives "--out". An option without a comma is
  // returned whole.
  const size_t comma = s.option.rfind(',');
  return std::string(comma == std::string_view::npos ? s.option : s.option.substr(comma + 1));
}

// A problem with the settings in the command line's words; `source` names
// the file a value was read from.
std::string commandLineText(const SettingProblem& p, const std::string& source) {
  // A fault in a word list has its own wording. Otherwise the text reads as option, value, reason,
  // and several settings are joined by "and". For a value that came from a file, the file's name
  // takes the place of the value, which would be the file's whole content.
  if (p.list) return wordListMessage(source, *p.list);
  std::string names;
  for (const Setting* s : p.settings) names += (names.empty() ? "" : " and ") + optionName(*s);
  const std::optional<std::string> value = source.empty() ? p.value : printableText(source);
  return names + (value ? " " + *value : "") + ": " + p.what;
}

// Whether a setting's value names a file that is read: a list, or a shape
// that is not built in.
bool namesAFile(const Setting& row, const std::string& value) {
  return row.kind == SettingKind::wordList || (row.kind == SettingKind::shape && !Shape::named(value));
}

// The remedies of a make that failed, as options to change.
const DoorRemedies& commandLineRemedies() {
  // Static because a reference to it is returned; it is built on the first call.
  static const DoorRemedies remedies{
      "a larger --size", "a smaller --size",
      "no -o (the grid may then grow to " + gridSizeText(engine::kMostGridSide, engine::kMostGridSide) + ")"};
  return remedies;
}

// Carries out one command with the services it was given. Its methods return an exit status or
// throw Refusal, and leave reporting to RunCommandLine. say() always writes, while note() keeps
// silent under --quiet.
class Run {
 public:
  explicit Run(CliServices& services) : h_(services) {}

  int make(const Options& o);
  int exportPuzzle(const Options& o);
  int serve(const Options& o);
  void say(const std::string& message) { h_.io.writeStandardError("qx_grid: " + message + "\n"); }
  void note(const Options& o, const std::string& message) {
    if (!o.quiet) say(message);
  }

 private:
  // The settings given, checked; the word lists read last.
  MakeSettings settings(const Options& o);
  OutputRequest outputs(const Options& o, const MakeSettings& s, int count);
  // The text of a word list file, or of standard input ("-").
  std::string readList(const std::string& path);
  // The mask's text of a shape file: a text, or a PNG image.
  std::string readShape(const std::string& path);
  void noteTheList(const Options& o, const MakeNotes& notes);
  int write(const std::vector<Puzzle>& puzzles, const std::vector<std::string>& names,
            const OutputRequest& request);
  SearchTick progress(const Options& o, ProgressLine& line);

  CliServices& h_;
};

// Unwraps a parsed value, or refuses with the message when there is none. The message is an
// ordinary argument, so it is built even when the value is good.
template <class T>
T checked(std::optional<T> value, const std::string& message) {
  if (!value) throw Refusal{exit_status::badUse, message};
  return *value;
}

std::string listSource(const std::string& path) {
  return path == kStandardStream ? kStandardInputName : path;
}

// Stores the values that stand on the command line itself. Two passes: settings that do not read
// letters go first, so that those which do find the others already in s. Values naming a file are
// skipped and left to make(). The check of combinations here refuses options that clash before any
// file is opened.
MakeSettings Run::settings(const Options& o) {
  MakeSettings s;
  for (const bool lettered : {false, true})
    for (const auto& [row, value] : o.values)
      if (!namesAFile(*row, value) && readsLetters(*row) == lettered)
        if (std::optional<SettingProblem> p = storeSetting(*row, value, s))
          throw Refusal{exit_status::badUse, commandLineText(*p, {})};
  if (std::optional<SettingProblem> p = combinationProblem(s, o.given()))
    throw Refusal{exit_status::badUse, commandLineText(*p, {})};
  return s;
}

// Completes the output request and checks its names, for make and export alike. `count` is the
// number of puzzles, which OutputPaths needs to tell the files that will be written.
OutputRequest Run::outputs(const Options& o, const MakeSettings& s, int count) {
  OutputRequest r = o.out;
  r.key = s.key;
  r.sheet = s.sheet;
  r.perPage = s.perPage;
  // A set's keys name each puzzle's seed. A single puzzle's key names none:
  // the key of a puzzle file exported later names none, and the two give
  // the same pages.
  r.sheet.keySeed = o.puzzleFiles.empty() && count > 1;
  // Checked before the search: a name that cannot be written, two outputs
  // into one file (the later would replace the earlier), or an output onto
  // the file being read.
  const auto sameFileKey = [](const std::string& path) {
    // Gives one key to different spellings of a path: ./a.pdf, x/../a.pdf and A.PDF all compare
    // equal to a.pdf. The path is worked on as text alone; the disk is not consulted.
    std::string name = programFileName(std::filesystem::path(path).lexically_normal().string());
    std::transform(name.begin(), name.end(), name.begin(), dosUpper);  // names match in any letter case
    return name;
  };
  std::set<std::string> inputKeys;
  // The files read are the stored puzzles of an export, or the lists and shapes named by settings
  // of a make.
  std::vector<std::string> inputs = o.puzzleFiles;
  for (const auto& [row, value] : o.values)
    if (namesAFile(*row, value)) inputs.push_back(value);
  for (const std::string& input : inputs) {
    try {
      // Standard input is not a file that an output could replace, so "-" may be both read from
      // and written to.
      if (input != kStandardStream) inputKeys.insert(sameFileKey(input));
    } catch (const PlatformError&) {  // named when it is read
    }
  }
  std::set<std::string> names;
  std::vector<std::string> paths = OutputPaths(r, count);
  // Adds a "-" for each output sent to standard output. Two of them then collide in `names` just
  // as two equal file names do.
  for (const auto* path : {&r.puz, &r.pdf, &r.svg, &r.text, &r.json})
    if (*path && **path == kStandardStream) paths.push_back(kStandardStream);
  for (const std::string& path : paths) {
    std::string name;
    try {
      name = path == kStandardStream ? path : sameFileKey(path);
    } catch (const PlatformError& e) {
      throw Refusal{exit_status::fileFailed, fileFailureText("write", path, e.code)};
    }
    if (inputKeys.count(name) > 0)
      throw Refusal{exit_status::badUse,
                    printableText(path) + " names the file being read; an output would replace it"};
    // insert() reports false when the key is already there, which means an earlier output has the
    // same file.
    if (!names.insert(name).second)
      throw Refusal{exit_status::badUse,
                    (path == kStandardStream ? std::string("- names standard output, as another output does")
                                             : printableText(path) + " names the file of another output") +
                        "; each output needs a file of its own"};
  }
  r.creationDate = pdfCreationDate(h_.io);
  return r;
}

std::string Run::readList(const std::string& path) {
  std::string bytes;
  try {
    bytes = path == kStandardStream ? h_.io.readStandardInput(kMostWordListBytes)
                                    : h_.files.readAll(programFileName(path), kMostWordListBytes);
  } catch (const PlatformError& e) {
    throw Refusal{exit_status::fileFailed, fileFailureText("read", listSource(path), e.code)};
  }
  // An interrupt that came during the read, which may be a long wait on standard input, is
  // honoured before the text is used.
  if (h_.interrupt.load()) throw Refusal{exit_status::notMade, kStopped};
  return bytes;
}

// Gives the mask as text whatever the file holds. The kind is told by the content and not by the
// file's ending, so a PNG under another name is still read as an image.
std::string Run::readShape(const std::string& path) {
  std::string bytes;
  try {
    bytes = h_.files.readAll(programFileName(path), kMostShapeFileBytes);
  } catch (const PlatformError& e) {
    // A name with no folder and no extension was meant as a built-in shape.
    if (e.code == err::FileNotFound && path.find_first_of("./\\") == std::string::npos)
      throw Refusal{exit_status::badUse,
                    "--shape " + printableText(path) + ": " + settingNamed("shape")->what};
    throw Refusal{exit_status::fileFailed, fileFailureText("read", path, e.code)};
  }
  if (!looksLikePng(bytes)) return bytes;
  PngMask mask = pngMask(bytes);
  if (!mask.text) throw Refusal{exit_status::badUse, "--shape " + printableText(path) + ": " + mask.problem};
  return std::move(*mask.text);
}

// What reading the list and making the puzzle left out or changed.
void Run::noteTheList(const Options& o, const MakeNotes& notes) {
  // Duplicates are told with both line numbers, so the user can find the two entries in the list.
  for (const DuplicateEntry& d : notes.duplicates)
    note(o, "left out " + d.shown + " (line " + std::to_string(d.line) + "): a duplicate of " + d.firstShown +
                " (line " + std::to_string(d.firstLine) + ")");
  if (!notes.folded.empty()) {
    std::string named;
    for (const std::string& w : notes.folded) named += (named.empty() ? "" : ", ") + w;
    note(o, "letters with marks stand in the grid as their base letters (É as E, ß as SS) in " + named +
                " (--letters keep keeps them)");
  }
  for (const Entry& e : notes.leftOut)
    note(o, "left out " + e.shown +
                ": it lies inside another word, forwards or backwards (--keep-contained keeps it)");
}

// `names` says which puzzle is which in a message: the files they come from.
int Run::write(const std::vector<Puzzle>& puzzles, const std::vector<std::string>& names,
               const OutputRequest& request) {
  // Translates each kind of failure in rendering or writing into a refusal that speaks of the
  // user's options or files.
  try {
    WriteOutputs(puzzles, request, h_.files, h_.io);
  } catch (const SheetDoesNotFit& f) {
    // make passes no names, since its puzzles come from no files of their own. For an export,
    // f.number counts from 1 and picks the file at number - 1.
    const std::string which = names.empty() ? "the puzzle"
                                            : "puzzle " + std::to_string(f.number) + " (" +
                                                  printableText(names[f.number - 1]) + ")";
    throw Refusal{exit_status::badUse, "--per-page " + std::to_string(request.perPage) + ": " + which +
                                           " does not fit its share of a page at a legible size; " +
                                           "--per-page 1 gives each sheet a page"};
  } catch (const FileFailure& f) {
    throw Refusal{exit_status::fileFailed, fileFailureText("write", f.path, f.code)};
  } catch (const SheetFontMissing& f) {
    throw sheetFontRefusal(f);
  } catch (const SheetFontFailure& f) {
    throw sheetFontRefusal(f);
  } catch (const PlatformError& e) {  // a puzzle the renderers refuse
    throw Refusal{exit_status::badUse, "cannot render the puzzle (error " + std::to_string(e.code) + ")"};
  }
  return exit_status::made;
}

// An empty tick means no progress is shown. Otherwise the lambda keeps a reference to `line`,
// which must therefore outlive the search; make() declares it before calling makeSet.
SearchTick Run::progress(const Options& o, ProgressLine& line) {
  if (o.quiet || !h_.io.standardErrorIsTerminal()) return {};
  return [this, &line](uint64_t candidates, uint64_t backtracks) {
    if (auto text = line.update(steadyMilliseconds(), candidates, backtracks))
      h_.io.writeStandardError(*text);
  };
}

// The steps depend on their order: plain settings, then the files they name, then the combinations
// once more, then the output names, and at last the search. Writing comes after the whole set is
// made, so a failure at any puzzle leaves no files.
int Run::make(const Options& o) {
  MakeSettings s = settings(o);
  for (const auto& [row, value] : o.values)
    if (namesAFile(*row, value))
      if (std::optional<SettingProblem> p =
              storeSetting(*row, row->kind == SettingKind::shape ? readShape(value) : readList(value), s))
        throw Refusal{exit_status::badUse, commandLineText(*p, listSource(value))};
  // Settings that go together only as the files read say: a set of one
  // puzzle for each message listed.
  if (std::optional<SettingProblem> p = combinationProblem(s, o.given()))
    throw Refusal{exit_status::badUse, commandLineText(*p, {})};
  const OutputRequest out = outputs(o, s, s.puzzles());
  // The clock is asked for a seed only when the user gave none.
  MakeRequest request = requestOf(s, s.seed ? 0 : h_.io.clockSeed());
  // The program's puzzle file and its screens hold at most kSortScreenSlots
  // words, and grids and words of at most kLargestGridSide.
  if (out.puz)
    if (std::optional<BeyondTheProgram> beyond = keptToTheProgramsLimits(request))
      throw Refusal{exit_status::badUse, "-o: " + beyondTheProgramText(*beyond)};

  ProgressLine line(steadyMilliseconds());
  SetOutcome set = makeSet(request, s.puzzles(), progress(o, line), engine::StopRequest(h_.interrupt));
  // The bar goes before any note is written, or the two would share a line.
  h_.io.writeStandardError(line.erase());

  // Which puzzle of a set a line speaks of.
  const auto ofPuzzle = [&](size_t i) {
    // A set's lines start with the puzzle's number counted from 1, so index 1 gives "puzzle 2: ".
    // A single puzzle needs no such start.
    return s.puzzles() == 1 ? std::string() : "puzzle " + std::to_string(i + 1) + ": ";
  };
  // The puzzles of a set come from one list, so its notes are told once, from the first puzzle. If
  // not even one was made, they come from the failure, which must then be present.
  noteTheList(o, set.puzzles.empty() ? set.failure->notes : set.puzzles.front().notes);
  if (set.failure) {
    if (set.failure->reason == MakeFailure::stopped) throw Refusal{exit_status::notMade, kStopped};
    std::string text = failureText(*set.failure, commandLineRemedies());
    // The words spelt may be the default list's, which the user never named.
    if (set.failure->reason == MakeFailure::spellsAvoided && s.defaultAvoid)
      text += " (--no-default-avoid leaves out the default list)";
    // The number of puzzles already made is also the index of the one that failed: with two made,
    // the message speaks of puzzle 3.
    throw Refusal{exit_status::notMade, ofPuzzle(set.puzzles.size()) + text};
  }
  for (size_t i = 0; i < set.puzzles.size(); ++i) {
    const Puzzle& made = set.puzzles[i];
    for (const EntryCopy& c : made.notes.copies)
      note(o, ofPuzzle(i) + made.entries[static_cast<size_t>(c.entry)].shown +
                  " reads twice: also from column " + std::to_string(c.start.col) + ", row " +
                  std::to_string(c.start.row) + ", going " +
                  std::string(engine::info(c.start.direction).jsonName));
  }
  const int status = write(set.puzzles, {}, out);
  // Told after the write, so a write that is refused reports no seeds.
  for (size_t i = 0; i < set.puzzles.size(); ++i)
    note(o, ofPuzzle(i) + "seed " + std::to_string(*set.puzzles[i].seed));
  return status;
}

// One pass over the settings is enough here, because export offers only those of the sheet, and
// none of them has to wait for a file.
int Run::exportPuzzle(const Options& o) {
  MakeSettings s;
  for (const auto& [row, value] : o.values)
    if (std::optional<SettingProblem> p = storeSetting(*row, value, s))
      throw Refusal{exit_status::badUse, commandLineText(*p, {})};
  // Names are checked before the first puzzle file is opened, with as many puzzles as files were
  // given.
  const OutputRequest out = outputs(o, s, static_cast<int>(o.puzzleFiles.size()));
  std::vector<Puzzle> puzzles;
  for (const std::string& path : o.puzzleFiles) {
    std::string bytes;
    try {
      bytes = h_.files.readAll(programFileName(path), kMostPuzzleFileBytes);
    } catch (const PlatformError& e) {
      throw Refusal{exit_status::fileFailed, fileFailureText("read", path, e.code)};
    }
    try {
      // A damaged file is refused before anything is written.
      puzzles.push_back(puzzleOf(readPuzzleFile(bytes)));
    } catch (const PlatformError& e) {
      throw Refusal{exit_status::badUse, printableText(path) +
                                             " is damaged: it holds no finished puzzle (error " +
                                             std::to_string(e.code) + ")"};
    }
  }
  return write(puzzles, o.puzzleFiles, out);
}

// An option that was not given leaves the default in ServeOptions. A ServeFailure brings its own
// message, and a normal return from the service counts as success.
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

// The option of each setting the command takes, from the settings table:
// a flag turns its setting from the default, any other takes a value.
void addSettingOption(CLI::App& command, Options& o, const Setting& row) {
  const std::string names(row.option), help(row.help);
  if (row.kind == SettingKind::flag) {
    // The callbacks hold o and row by reference and run during parsing, so both must live until
    // then. A flag stores the opposite of its default: "0" for a setting that is on, "1" for one
    // that is off.
    command.add_flag_callback(
        names, [&o, &row] { o.values[&row] = row.onByDefault ? "0" : "1"; }, help);
    return;
  }
  command
      .add_option_function<std::string>(
          names, [&o, &row](const std::string& value) { o.values[&row] = value; }, help)
      ->type_name(std::string(row.valueName));
}

// Shared by make and export. Both write into the same Options, which does no harm because one run
// takes exactly one command.
void addSheetOptions(CLI::App& command, Options& o) {
  command.add_option("--pdf", o.out.pdf, "Write the puzzle sheet as PDF (- for standard output)")
      ->type_name("FILE");
  command.add_option("--svg", o.out.svg, "Write the puzzle sheet as SVG (with --key also FILE-key.svg)")
      ->type_name("FILE");
  command.add_option("--text", o.out.text, "Write the puzzle sheet as UTF-8 text")->type_name("FILE");
  command.add_option("--json", o.out.json, "Write the puzzle as JSON")->type_name("FILE");
  for (const Setting& row : settingsTable())
    if (row.ofSheet) addSettingOption(command, o, row);
  command.add_flag("-q,--quiet", o.quiet, "Only errors on standard error");
}

}  // namespace

// Describes all commands to CLI11, parses, and runs the one chosen. The parser writes straight
// into o, book, bookOut and bookPdf, so these must stay in scope until the command has run.
int RunCommandLine(const std::vector<std::string>& args, CliServices& services) {
  Options o;
  CLI::App app("qx_grid: word-search puzzles. With no arguments, the interactive program starts.", "qx_grid");
  app.set_version_flag("--version", std::string("qx_grid ") + QX_VERSION);
  app.require_subcommand(1);

  CLI::App* make = app.add_subcommand("make", "Make a puzzle from a word list");
  bool sheetOptionsAdded = false;
  for (const Setting& row : settingsTable()) {
    if (row.ofSheet) {
      // The output options are put in once, in front of the first sheet setting, so they appear at
      // that place in the help. Later sheet rows are skipped, because addSheetOptions has added
      // them all.
      if (!sheetOptionsAdded) {
        make->add_option("-o,--out", o.out.puz, "Write the program's puzzle file")->type_name("FILE.PUZ");
        addSheetOptions(*make, o);
      }
      sheetOptionsAdded = true;
      continue;
    }
    addSettingOption(*make, o, row);
  }

  CLI::App* exporter = app.add_subcommand("export", "Render a stored puzzle file");
  exporter->add_option("puzzle-file", o.puzzleFiles, "The puzzle files; several share one PDF")
      ->required()
      ->type_name("FILE.PUZ ...");
  addSheetOptions(*exporter, o);

  BookArguments book;
  // Kept apart, though both name the same PDF, so that giving -o and --pdf together can be noticed
  // after parsing.
  std::optional<std::string> bookOut, bookPdf;
  CLI::App* booker =
      app.add_subcommand("book", "Make a puzzle book in one PDF from a folder of word files or a CSV");
  booker
      ->add_option("source", book.source,
                   "A folder of word files (NAME.txt; folders easy/ ... expert/ for chapters), or a CSV of "
                   "theme,word[,difficulty] rows")
      ->required()
      ->type_name("FOLDER|FILE.csv");
  booker->add_option("-o,--out", bookOut, "Write the book's PDF (- for standard output)")->type_name("FILE");
  booker->add_option("--pdf", bookPdf, "The same as -o")->type_name("FILE");
  booker->add_option("--title", book.title, std::string("The book's title (default ") + "\"Word Searches\")")
      ->type_name("TEXT");
  std::string trims;
  for (const TrimSize& t : trimSizes()) trims += (trims.empty() ? "" : "|") + std::string(t.name);
  booker->add_option("--trim", book.trim, "The page's trim size: inches, or A4 or A5 (default 6x9)")
      ->type_name(trims);
  booker->add_flag("--large-print", book.largePrint,
                   "Grid letters of at least 20 pt and the list in 16 pt, solutions too");
  booker
      ->add_option("--solutions-per-page", book.solutionsPerPage,
                   "Solutions on a page: 4 or 6 (default 6); 1 or 2 (default 1 with --large-print)")
      ->type_name("N");
  booker
      ->add_option("--difficulty", book.difficulty,
                   "The chapter of the lists that name none: " + difficultyNames() + " (default medium)")
      ->type_name("NAME");
  booker->add_option("-s,--seed", book.seed, "Seed of the first puzzle (default from the clock)")
      ->type_name("N");
  // The pairs hold pointers, so the parser fills the fields of `book` itself and not copies of
  // them.
  for (const auto& [name, value] :
       {std::pair{"letters", &book.letters}, std::pair{"fillLetters", &book.fillLetters}}) {
    const Setting* row = settingNamed(name);
    booker->add_option(std::string(row->option), *value, row->help)->type_name(std::string(row->valueName));
  }
  booker->add_flag("-q,--quiet", book.quiet, "Only errors on standard error");

  CLI::App* server = app.add_subcommand("serve", "Serve the web page that makes puzzles");
  server
      ->add_option("--listen", o.listen,
                   "Address to listen on (default 127.0.0.1:8080; port 0: any free port)")
      ->type_name("HOST:PORT");
  server->add_option("--workers", o.workers, "Puzzles made at once (default one for each processor)")
      ->type_name("N");
  server->add_flag("-q,--quiet", o.quiet, "No access lines on standard error");

  Run run(services);
  // An unknown first word is caught before parsing to give a message that lists the commands.
  // Words starting with "-", such as --help, and an empty word go on to the parser.
  if (!args.empty() && !args[0].empty() && args[0][0] != '-' && !make->check_name(args[0]) &&
      !exporter->check_name(args[0]) && !server->check_name(args[0]) && !booker->check_name(args[0])) {
    run.say(printableText(args[0]) + ": no such command; the commands are make, export, book and serve");
    return exit_status::badUse;
  }
  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // as CLI11 takes them
    app.parse(reversed);
    if (server->parsed()) return run.serve(o);
    if (booker->parsed()) {
      if (bookOut && bookPdf)
        throw Refusal{exit_status::badUse, "-o and --pdf both name the book's PDF: give one"};
      book.out = bookOut ? bookOut : bookPdf;
      return makeBook(book, services);
    }
    // One command is required, so when it is not serve, book or make, it is export.
    return make->parsed() ? run.make(o) : run.exportPuzzle(o);
  } catch (const CLI::CallForHelp&) {
    // Help and version are answers the user asked for: they go to standard output and count as
    // success. CLI11 throws them as kinds of ParseError, so their handlers must come before the
    // general one.
    services.io.writeStandardOutput(app.help());
    return exit_status::made;
  } catch (const CLI::CallForVersion& e) {
    services.io.writeStandardOutput(std::string(e.what()) + "\n");
    return exit_status::made;
  } catch (const CLI::ParseError& e) {
    run.say(printableText(e.what()) + " (qx_grid --help tells the options)");
    return exit_status::badUse;
  } catch (const Refusal& r) {
    // Refusals of all four commands end here. --quiet does not silence them.
    run.say(r.message);
    return r.status;
  }
}

}  // namespace qx
