// A flood of random keys through the real terminal: the program goes
// through its screens, prints, saves and searches, and afterwards still
// runs, answers and has not grown in memory beyond a small bound.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/pty_session.h"

namespace qx::e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr int kKeys = 100000;
constexpr unsigned kSeed = 20261223;
// The program's own memory may grow a little (word lists, file names,
// listings; about 0.5 MB here); a leak per key or per screen would pass
// this bound.
constexpr long kMostGrowthKiB = 4 * 1024;
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed memory in quarantine (up to 256 MB), so the
// resident size says nothing; its leak check at the program's end does.
constexpr bool kResidentSizeMeans = false;
#else
constexpr bool kResidentSizeMeans = true;
#endif

// The process of the program that runs in the session's directory.
pid_t programPid(const PtySession& session) {
  const fs::path dir = fs::canonical(session.dir());
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream comm(entry.path() / "comm");
    std::string command;
    std::getline(comm, command);
    std::error_code error;
    if (command == "qx_grid" && fs::read_symlink(entry.path() / "cwd", error) == dir) return std::stoi(name);
  }
  return -1;
}

long residentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Characters that must never arrive as keys: Q quits at the main menu, and
// a "\" would let a typed file name or printer device reach outside the
// session's directory.
bool forbidden(int code) { return code == 'q' || code == 'Q' || code == '\\'; }

// Random keys as the terminal sends them, weighted so that every screen is
// reached while nothing takes long: digits never come two in a row (so a
// copy count is at most 9 and a fill percentage stays small), and Esc is
// frequent enough to end a search soon.
class KeyFlood {
 public:
  explicit KeyFlood(unsigned seed) : draw_(seed) {}

  // The next key's bytes.
  std::string next() {
    std::string k = pick();
    // An Esc that ends the previous key would turn a digit into an Alt
    // digit and join it to what follows; two digits in a row would make
    // copy counts of hundreds.
    if ((lastEndsInEsc_ || lastWasDigit_) && isDigit(k[0])) k = "x" + k;
    lastWasDigit_ = k.size() == 1 && isDigit(k[0]);
    lastEndsInEsc_ = !k.empty() && k.back() == '\x1b';
    return k;
  }

 private:
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(draw_); }

  std::string letter() {
    static constexpr std::string_view kLetters = "abcdefghijklmnoprstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ";
    return std::string(1, kLetters[below(static_cast<int>(kLetters.size()))]);
  }

  // Alt held with one to three digits: one code, ended by a letter so that
  // the next Alt digits start a code of their own. A code that is a digit
  // or a forbidden character is left out, and so is any run of digits
  // that a pause could split into one (8 then 1 would be Q).
  std::string altCode() {
    for (;;) {
      const int code = 1 + below(255);
      const std::string digits = std::to_string(code);
      bool safe = !(code >= '0' && code <= '9');
      for (size_t from = 0; from < digits.size(); ++from)
        for (size_t length = 1; from + length <= digits.size(); ++length) {
          const int part = std::stoi(digits.substr(from, length));
          if (forbidden(part) || (part >= '0' && part <= '9')) safe = false;
        }
      if (!safe) continue;
      std::string k;
      for (char d : digits) k += std::string("\x1b") + d;
      return k + "x";
    }
  }

  // A few bytes of anything but Esc and the forbidden characters.
  std::string rawBytes() {
    std::string k;
    for (int n = 1 + below(4); n > 0; --n) {
      int byte;
      do byte = below(256);
      while (byte == 0x1b || forbidden(byte) || isDigit(static_cast<char>(byte)));
      k += static_cast<char>(byte);
    }
    return k;
  }

  // A typed character outside ASCII: one that code page 437 has, or one it
  // lacks (which is dropped).
  std::string utf8() {
    static const std::vector<std::string> kChars = {"é", "Ä", "ñ", "£",  "½", "░", "▓", "║", "╬",
                                                    "█", "α", "ß", "π",  "Σ", "∞", "±", "÷", "√",
                                                    "²", "■", "€", "中", "😀", "ё", "ő"};
    return kChars[below(static_cast<int>(kChars.size()))];
  }

  // A few keys that together get through a screen that single random keys
  // rarely pass: a copy count, a word, two Ctrl+B, and out of the word list
  // (a text it refuses erased, then End twice).
  std::string phrase() {
    static const std::string kLeaveWordList = [] {
      std::string keys = "\x1b[Z\x1b[Z";
      for (int i = 0; i < 19; ++i) keys += "\x1b[3~";
      return keys + "\x1b[F\x1b[F";
    }();
    static const std::vector<std::string> kPhrases = {
        "1\r", "2\r", kLeaveWordList, "\x02\x02", "CAT DOG\r", "P.PUZ\r", kLeaveWordList, "\x1b\x1b[3~\r"};
    return kPhrases[below(static_cast<int>(kPhrases.size()))];
  }

  // The keys by class, each with its share in percent.
  std::string pick() {
    static const std::vector<std::string> kMoves = {
        std::string(PtySession::kUp), std::string(PtySession::kDown), std::string(PtySession::kLeft),
        std::string(PtySession::kRight)};
    static const std::vector<std::string> kEditing = {"\x1b[2~", "\x1b[3~", "\x1b[H", "\x1b[5~",
                                                      "\x1b[6~", "\x1b[Z",  "\t"};
    static const std::vector<std::string> kFunctionKeys = {"\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",
                                                           "\x1b[15~", "\x1b[17~", "\x1b[21~", "\x1b[24~"};
    // The menus' and the Define Printer screen's letters, so that commands
    // are chosen often; E, S and C also lead out of screens.
    static constexpr std::string_view kCommands = "ADEFMPRSTCadefmprstc";
    const int roll = below(100);
    if (roll < 14) return std::string(1, kCommands[below(static_cast<int>(kCommands.size()))]);
    if (roll < 38) return letter();
    if (roll < 44) return std::string(1, static_cast<char>('0' + below(10)));
    if (roll < 53) return std::string(PtySession::kEnter);
    if (roll < 58) return std::string(PtySession::kEsc);
    if (roll < 64) return kMoves[below(4)];
    if (roll < 73) return kEditing[below(static_cast<int>(kEditing.size()))];
    if (roll < 77) return "\x1b[F";  // End, twice leaves the word list
    if (roll < 80) return std::string(PtySession::kBackspace);
    if (roll < 82) return " ";
    if (roll < 84) return std::string(1, ".,-_:*?;!/"[below(10)]);
    if (roll < 89) return "\x02";  // Ctrl+B, twice ends a printer code entry
    if (roll < 90) return std::string(1, below(2) ? '\x01' : '\x03');
    if (roll < 92) return kFunctionKeys[below(static_cast<int>(kFunctionKeys.size()))];
    if (roll < 93) return altCode();
    if (roll < 94) return rawBytes();
    if (roll < 95) return utf8();
    return phrase();
  }

  std::mt19937 draw_;
  bool lastWasDigit_ = false;
  bool lastEndsInEsc_ = false;
};

// What identifies each screen, for the report of where the flood went.
const std::vector<std::string> kScreenMarks = {"Main Menu",
                                               "File Menu",
                                               "Define Printer",
                                               "Select a field to edit",
                                               "To enter a code:",
                                               "How many copies",
                                               "Printing",
                                               "FIND:",
                                               "Lvl=",
                                               "Not Possible",
                                               "To exit, press <End> twice",
                                               "The current File Name is",
                                               "Enter the directory search mask",
                                               "What is puzzle the title",
                                               "percentage of the area",
                                               "Confirm ABORT edit",
                                               "ERROR -",
                                               "No Words to Place",
                                               "Press any key to continue"};

void noteScreens(const PtySession& session, std::set<std::string>& seen) {
  for (int r = 1; r <= 25; ++r) {
    const std::string row = session.row(r);
    for (const std::string& mark : kScreenMarks)
      if (row.find(mark) != std::string::npos) seen.insert(mark);
  }
}

bool showsMainMenu(const PtySession& session) {
  return session.row(6).find("Main Menu") != std::string::npos &&
         session.row(17).find("Q - Quit") != std::string::npos;
}

bool anyRowHas(const PtySession& session, std::string_view text) {
  for (int r = 1; r <= 25; ++r)
    if (session.row(r).find(text) != std::string::npos) return true;
  return false;
}

// Answers whatever screen shows until the main menu is back: the error
// row and the abort question by their answers, anything else by a round of
// keys that each leave one kind of screen and do little elsewhere.
bool backToMainMenu(PtySession& session) {
  std::string erased;  // a text the word list refuses
  for (int i = 0; i < 20; ++i) erased += std::string(PtySession::kBackspace) + "\x1b[3~";
  const std::vector<std::string> round = {"\x02\x02",                        // a printer code entry
                                          "7",                               // the printer fields' edit mode
                                          "C",                               // the Define Printer screen
                                          std::string(80, '\x7f') + "\r",    // "How many copies": none
                                          erased + "\x1b[F\x1b[F",           // the word list
                                          "E",                               // the File Menu
                                          std::string(PtySession::kEsc),     // a search
                                          std::string(PtySession::kEnter)};  // a field, a listing, a key wait
  for (int step = 0; step < 20 * static_cast<int>(round.size()); ++step) {
    session.settle(milliseconds(100), milliseconds(3000));
    if (showsMainMenu(session)) return true;
    if (session.row(24).rfind("ERROR -", 0) == 0)
      session.send("A");
    else if (anyRowHas(session, "Confirm ABORT edit"))
      session.send("Y");
    else
      session.send(round[step % round.size()]);
  }
  return showsMainMenu(session);
}

TEST(KeyFlood, HundredThousandRandomKeysLeaveTheProgramRunningAndAnswering) {
  PtySession session;
  ASSERT_TRUE(session.acceptNotice());
  const pid_t pid = programPid(session);
  ASSERT_GT(pid, 0) << "no qx_grid process in " << session.dir();
  const long rssBefore = residentKiB(pid);

  KeyFlood flood(kSeed);
  std::set<std::string> seen;
  const auto start = std::chrono::steady_clock::now();
  std::string batch;
  for (int sent = 1; sent <= kKeys; ++sent) {
    batch += flood.next();
    if (sent % 100 == 0) {
      session.send(batch);
      batch.clear();
      session.settle(milliseconds(1), milliseconds(5));
      noteScreens(session, seen);
      ASSERT_GT(residentKiB(pid), 0) << "the program ended after " << sent << " keys:\n" << session.screen();
    }
  }
  session.send(batch);
  const auto floodMs =
      std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start).count();

  // Still answering: back to the main menu, then a command and its screen.
  ASSERT_TRUE(backToMainMenu(session)) << session.screen();
  const auto settledMs =
      std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start).count();
  session.send("T");
  ASSERT_TRUE(session.waitForText(5, "What is puzzle the title"));
  session.send(PtySession::kEnter);
  ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
  const long rssAfter = residentKiB(pid);

  // Where the flood went, by what it left in the directory.
  int spooled = 0, puzzleFiles = 0, otherFiles = 0;
  for (const auto& entry : fs::directory_iterator(session.dir())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("lp.", 0) == 0 && name.size() > 5 && name.substr(name.size() - 5) == ".args")
      ++spooled;
    else if (name.size() > 4 && name.substr(name.size() - 4) == ".PUZ")
      ++puzzleFiles;
    else if (name != "bin" && name.rfind("lp.", 0) != 0)
      ++otherFiles;
  }
  std::string screens;
  for (const std::string& mark : seen) screens += " [" + mark + "]";
  std::cout << "[ figures  ] " << kKeys << " keys sent in " << floodMs << " ms, main menu again after "
            << settledMs << " ms; VmRSS " << rssBefore << " kB before, " << rssAfter << " kB after\n"
            << "[ figures  ] left behind: " << spooled << " copies spooled, " << puzzleFiles
            << " puzzle files, " << otherFiles << " other files (the printer definition, printed copies)\n"
            << "[ screens  ] seen while sampling:" << screens << "\n";

  if (kResidentSizeMeans) {
    EXPECT_LT(rssAfter - rssBefore, kMostGrowthKiB);
  }
  EXPECT_TRUE(fs::exists(fs::path(session.dir()) / "Qx_Grid.Prt")) << "no print request";
  EXPECT_GT(spooled, 0) << "nothing printed";
  EXPECT_GT(puzzleFiles, 0) << "nothing saved";

  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(session.terminalRestored());
}

}  // namespace
}  // namespace qx::e2e
