// Making puzzles through the real terminal backend. A child process runs the
// program's Terminal on a pseudo-terminal of 80 x 25 (xterm-256color, UTF-8)
// and makes one puzzle per request; this process drains the terminal's
// output and counts its bytes. The demonstration and the crowded list that
// ends in "Not Possible" use the same words, mark and draws as the searches
// on the scripted console, so the same candidates are scanned; their bytes
// follow the paints, which follow the time, not the candidates.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/terminal.h"
#include "puzzle/grid_sizing.h"
#include "puzzle/placement_search.h"
#include "seed_figures.h"
#include "state/initial_state.h"
#include "support/fakes.h"
#include "support/puzzles.h"
#include "support/test_state.h"
#include "words/sort_words.h"
#include "words/word_list.h"

namespace qx {
namespace {

using bench::kSeeds;
using bench::median;

using SteadyClock = std::chrono::steady_clock;

using test::kCrowdedWords;
constexpr double kSeed = test::kClockSeconds;

// Written by the child after each puzzle, straight to the terminal, so that
// the reader knows every byte of that puzzle has arrived (an application
// command string; the terminal library never sends one).
constexpr std::string_view kEndMarker = "\x1b_qx-bench-end\x1b\\";

// When a key is typed into a search that runs for much longer.
constexpr auto kTypeAfter = std::chrono::milliseconds(20);
// How long after the letter Esc ends that search.
constexpr auto kEscapeAfterLetter = std::chrono::milliseconds(30);
// Esc is known as a key of its own after the decoder's wait for a sequence
// (40 ms); the search must have stopped soon after.
constexpr double kEscapeStopLimitMs = 50;

enum class Request : char {
  demonstration = 'd',  // with the seed of the request
  headless = 'h',       // the same on a scripted console, in the same process
  crowded = 'c',
  longKeyTyped = 'k',     // a letter typed 20 ms in, Esc once it was read
  longEscapeTyped = 'e',  // Esc typed 20 ms in; the search stops
  quit = 'q',
};

// What the parent asks for: a kind and, for the demonstration, its seed.
struct Order {
  Request request;
  int seed = static_cast<int>(kSeed);
};

// What the child measured for one puzzle.
struct Figures {
  bool ok = false;
  uint64_t candidates = 0;
  uint64_t paints = 0;
  uint64_t keyChecks = 0;  // readKey calls: one between two directions
  double paintMs = 0;      // spent in the calls that painted
  double keySeenMs = -1;   // from typing the key until readKey gave it
  double stoppedMs = -1;   // from typing the key until the search returned
  double searchMs = 0;     // GridSizing and PlacementSearch
};

double msBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

bool writeAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool readAll(int fd, void* data, size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The Terminal, watched: counts the key checks, times the calls that
// painted, notes when a typed key first comes back, and answers the only
// wait ("Not Possible"'s) by pressing Enter on the terminal's keyboard.
class WatchedTerminal : public Terminal {
 public:
  explicit WatchedTerminal(int keyboard) : keyboard_(keyboard) {}

  std::string readKey() override {
    ++keyChecks;
    return watched([this] { return Terminal::readKey(); });
  }

  std::string waitKey() override {
    type("\r");
    return watched([this] { return Terminal::waitKey(); });
  }

  void type(std::string_view bytes) { writeAll(keyboard_, bytes.data(), bytes.size()); }

  uint64_t keyChecks = 0;
  double paintMs = 0;
  SteadyClock::time_point firstKeyAt{};

 private:
  template <typename Call>
  std::string watched(Call call) {
    const uint64_t paintsBefore = paints();
    const auto start = SteadyClock::now();
    std::string key = call();
    if (paints() != paintsBefore || (!key.empty() && firstKeyAt == SteadyClock::time_point{})) {
      const auto end = SteadyClock::now();
      if (paints() != paintsBefore) paintMs += msBetween(start, end);
      if (!key.empty() && firstKeyAt == SteadyClock::time_point{}) firstKeyAt = end;
    }
    return key;
  }

  int keyboard_;
};

// The words of a request, sorted, as Make Puzzle has them before sizing.
void useWords(ProgramState& s, Request request) {
  if (request == Request::demonstration || request == Request::headless) {
    ReadBuiltInTitle(s);
    LoadBuiltInWords(s);
    s.fillPercent = 80;
  } else if (request == Request::crowded) {
    s.puzzleTitle = "Crowded";
    std::string words = kCrowdedWords;
    SplitWords(s, words);
    s.fillPercent = 120;
  } else {
    s.puzzleTitle = "Long";
    std::string words = test::dictionaryLikeWords(test::kLongSearchWords, test::kLongSearchSeed);
    SplitWords(s, words);
    s.fillPercent = test::kLongSearchFill;
  }
  SortWords(s);
}

// The search's time, and how it ended with its count of candidates.
double timedSearch(ProgramState& s, engine::SearchResult& result) {
  const auto start = SteadyClock::now();
  GridSizing(s);
  result = PlacementSearch(s);
  return msBetween(start, SteadyClock::now());
}

// The demonstration on a scripted console, beside the terminal, so that the
// two are timed in one process on the same words and draws.
Figures searchHeadless(int seed) {
  static test::TestState t;
  Figures f;
  useWords(t.s, Request::headless);
  t.s.backtrackMark = t.s.wordCount;
  t.random.seed(seed);
  engine::SearchResult result;
  f.searchMs = timedSearch(t.s, result);
  f.candidates = result.counts.candidates;
  f.ok = result.end == engine::SearchEnd::made;
  return f;
}

// One puzzle in the child, as the main menu's Make Puzzle does it.
Figures makePuzzle(ProgramState& s, WatchedTerminal& terminal, Order order) {
  const Request request = order.request;
  if (request == Request::headless) return searchHeadless(order.seed);
  Figures f;
  useWords(s, request);
  s.backtrackMark = s.wordCount;
  s.random.seed(request == Request::demonstration ? order.seed
                : request == Request::crowded     ? kSeed
                                                  : test::kLongSearchSeed);
  const uint64_t paintsBefore = terminal.paints();
  terminal.keyChecks = 0;
  terminal.paintMs = 0;
  terminal.firstKeyAt = {};

  SteadyClock::time_point typedAt{};
  std::thread typist;
  if (request == Request::longKeyTyped || request == Request::longEscapeTyped) {
    typist = std::thread([&] {
      std::this_thread::sleep_for(kTypeAfter);
      typedAt = SteadyClock::now();
      terminal.type(request == Request::longKeyTyped ? "x" : key::Esc);
      if (request == Request::longKeyTyped) {
        std::this_thread::sleep_for(kEscapeAfterLetter);
        terminal.type(key::Esc);
      }
    });
  }
  engine::SearchResult result;
  f.searchMs = timedSearch(s, result);
  const auto returnedAt = SteadyClock::now();
  if (typist.joinable()) typist.join();

  f.candidates = result.counts.candidates;
  f.paints = terminal.paints() - paintsBefore;
  f.keyChecks = terminal.keyChecks;
  f.paintMs = terminal.paintMs;
  if (terminal.firstKeyAt != SteadyClock::time_point{}) f.keySeenMs = msBetween(typedAt, terminal.firstKeyAt);
  const bool finished = result.end == engine::SearchEnd::made;
  const bool notPossible = result.end == engine::SearchEnd::notPossible;
  const bool escaped = result.end == engine::SearchEnd::stopped;
  switch (request) {
    case Request::demonstration: f.ok = finished; break;
    case Request::crowded: f.ok = notPossible; break;
    case Request::longKeyTyped: f.ok = escaped && f.keySeenMs >= 0; break;
    case Request::longEscapeTyped:
      f.ok = escaped;
      f.stoppedMs = msBetween(typedAt, returnedAt);
      break;
    case Request::headless:
    case Request::quit: break;
  }
  return f;
}

// The child's whole life: the terminal on the pseudo-terminal's slave side,
// one puzzle per request until told to quit.
[[noreturn]] void childMain(int master, int slave, int requests, int replies) {
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  dup2(slave, STDIN_FILENO);
  dup2(slave, STDOUT_FILENO);
  close(slave);
  setenv("TERM", "xterm-256color", 1);
  setenv("LANG", "C.UTF-8", 1);
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  int status = 0;
  {
    WatchedTerminal terminal(master);
    test::MemoryFiles files;
    test::RecordingPrinter printer;
    test::FixedClock clock;
    SeededRandom random;
    ProgramState s(terminal, files, printer, clock, random);
    InitialiseState(s);
    Order order;
    while (readAll(requests, &order, sizeof order) && order.request != Request::quit) {
      Figures f;
      try {
        f = makePuzzle(s, terminal, order);
      } catch (...) {
        f.ok = false;
      }
      if (!writeAll(STDOUT_FILENO, kEndMarker.data(), kEndMarker.size()) ||
          !writeAll(replies, &f, sizeof f)) {
        status = 1;
        break;
      }
    }
    terminal.restore();
  }
  _exit(status);
}

// The parent's side: starts the child, asks for puzzles and counts the bytes
// the terminal was sent for each.
class TerminalChild {
 public:
  TerminalChild() {
    winsize size{};
    size.ws_row = kScreenRows;
    size.ws_col = kScreenCols;
    int slave = -1;
    int requests[2];
    int replies[2];
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) return;
    if (pipe(requests) != 0 || pipe(replies) != 0) return;
    std::fflush(stdout);  // nothing of ours may reach the child's terminal
    pid_ = fork();
    if (pid_ == 0) {
      close(requests[1]);
      close(replies[0]);
      childMain(master_, slave, requests[0], replies[1]);
    }
    close(slave);
    close(requests[0]);
    close(replies[1]);
    requests_ = requests[1];
    replies_ = replies[0];
  }

  ~TerminalChild() {
    if (pid_ > 0) {
      const Order quit{Request::quit};
      writeAll(requests_, &quit, sizeof quit);
      char buffer[4096];
      while (read(master_, buffer, sizeof buffer) > 0) {
      }  // what the terminal is sent on the way out, until the child is gone
      waitpid(pid_, nullptr, 0);
    }
    for (int fd : {master_, requests_, replies_})
      if (fd >= 0) close(fd);
  }

  TerminalChild(const TerminalChild&) = delete;
  TerminalChild& operator=(const TerminalChild&) = delete;

  // One puzzle: its figures and the bytes the terminal was sent for it.
  bool run(Order order, Figures& figures, uint64_t& bytes) {
    if (pid_ <= 0 || !writeAll(requests_, &order, sizeof order)) return false;
    if (!readUntilMarker(bytes)) return false;
    return readAll(replies_, &figures, sizeof figures) && figures.ok;
  }

 private:
  // The child writes nothing after the marker until the next request, so
  // the marker ends the last read.
  bool readUntilMarker(uint64_t& bytes) {
    std::string tail;
    uint64_t total = 0;
    char buffer[65536];
    for (;;) {
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;  // the child has gone
      total += static_cast<uint64_t>(n);
      tail.append(buffer, static_cast<size_t>(n));
      if (tail.size() > 2 * kEndMarker.size()) tail.erase(0, tail.size() - 2 * kEndMarker.size());
      if (tail.ends_with(kEndMarker)) {
        bytes = total - kEndMarker.size();
        return true;
      }
    }
  }

  int master_ = -1;
  int requests_ = -1;
  int replies_ = -1;
  pid_t pid_ = -1;
};

// Puzzles made one after another; the first, which paints the whole screen,
// is not counted.
void runPuzzles(benchmark::State& state, Request request) {
  TerminalChild child;
  Figures f;
  uint64_t bytes = 0;
  if (!child.run({request}, f, bytes)) {
    state.SkipWithError("the terminal's child did not make the first puzzle");
    return;
  }
  uint64_t bytesSum = 0;
  uint64_t candidates = 0;
  uint64_t paints = 0;
  uint64_t keyChecks = 0;
  double paintMs = 0;
  double keySeenMs = 0;
  double keySeenMax = 0;
  double stoppedMs = 0;
  double stoppedMax = 0;
  for (auto _ : state) {
    if (!child.run({request}, f, bytes)) {
      state.SkipWithError("the search did not end as expected");
      return;
    }
    bytesSum += bytes;
    candidates += f.candidates;
    paints += f.paints;
    keyChecks += f.keyChecks;
    paintMs += f.paintMs;
    keySeenMs += f.keySeenMs;
    keySeenMax = std::max(keySeenMax, f.keySeenMs);
    stoppedMs += f.stoppedMs;
    stoppedMax = std::max(stoppedMax, f.stoppedMs);
  }
  const double n = static_cast<double>(state.iterations());
  auto& c = state.counters;
  if (request == Request::longKeyTyped) {
    c["key_seen_ms"] = keySeenMs / n;
    c["key_seen_ms_max"] = keySeenMax;
  } else if (request == Request::longEscapeTyped) {
    c["stopped_ms"] = stoppedMs / n;
    c["stopped_ms_max"] = stoppedMax;
    if (stoppedMax > kEscapeStopLimitMs) state.SkipWithError("a search went on for over 50 ms after Esc");
  } else {
    c["bytes_per_search"] = static_cast<double>(bytesSum) / n;
    c["bytes_per_paint"] = paints > 0 ? static_cast<double>(bytesSum) / static_cast<double>(paints) : 0;
    c["paints_per_search"] = static_cast<double>(paints) / n;
    c["paints_per_second"] = benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kIsRate);
    c["paint_ms_per_search"] = paintMs / n;
    c["candidates_per_search"] = static_cast<double>(candidates) / n;
    c["candidates_per_second"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
    c["key_checks_per_search"] = static_cast<double>(keyChecks) / n;
  }
}

void BM_DemonstrationOnTerminal(benchmark::State& state) { runPuzzles(state, Request::demonstration); }
BENCHMARK(BM_DemonstrationOnTerminal)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NotPossibleOnTerminal(benchmark::State& state) { runPuzzles(state, Request::crowded); }
BENCHMARK(BM_NotPossibleOnTerminal)->Unit(benchmark::kMillisecond)->UseRealTime();

// The demonstration with seeds 0 to 199, each seed's search timed through the
// terminal and right after it on a scripted console in the same child, so
// that both figures come from one run, interleaved. A seed's time is its
// median over the iterations; the figures are medians over the seeds.
void BM_DemonstrationSeedsTerminalAgainstHeadless(benchmark::State& state) {
  TerminalChild child;
  Figures f;
  uint64_t bytes = 0;
  if (!child.run({Request::demonstration, 0}, f, bytes)) {
    state.SkipWithError("the terminal's child did not make the first puzzle");
    return;
  }
  std::vector<std::vector<double>> onTerminal(kSeeds), headless(kSeeds);
  for (auto _ : state) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      Figures t, h;
      // Which goes first changes from seed to seed, so that neither gains
      // from caches the other warmed.
      const bool terminalFirst = seed % 2 == 0;
      const bool ran = terminalFirst ? child.run({Request::demonstration, seed}, t, bytes) &&
                                           child.run({Request::headless, seed}, h, bytes)
                                     : child.run({Request::headless, seed}, h, bytes) &&
                                           child.run({Request::demonstration, seed}, t, bytes);
      if (!ran || t.candidates != h.candidates) {
        state.SkipWithError("a search did not end as expected");
        return;
      }
      onTerminal[seed].push_back(t.searchMs);
      headless[seed].push_back(h.searchMs);
    }
  }
  std::vector<double> terminalMs, headlessMs;
  for (int seed = 0; seed < kSeeds; ++seed) {
    terminalMs.push_back(median(onTerminal[seed]));
    headlessMs.push_back(median(headless[seed]));
  }
  const double t = median(terminalMs), h = median(headlessMs);
  state.counters["terminal_median_ms"] = t;
  state.counters["headless_median_ms"] = h;
  state.counters["terminal_over_headless"] = h > 0 ? t / h : 0;
}
BENCHMARK(BM_DemonstrationSeedsTerminalAgainstHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

// A letter typed during a long search is read within a few milliseconds.
void BM_KeySeenDuringSearch(benchmark::State& state) { runPuzzles(state, Request::longKeyTyped); }
BENCHMARK(BM_KeySeenDuringSearch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Esc typed during a long search stops it (a lone Esc is known as such only
// after the decoder's wait for a sequence).
void BM_EscapeStopsSearch(benchmark::State& state) { runPuzzles(state, Request::longEscapeTyped); }
BENCHMARK(BM_EscapeStopsSearch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace qx

BENCHMARK_MAIN();
