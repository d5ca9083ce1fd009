/*
 * Checks how the bytes a terminal sends become keys. feed hands over bytes with their time in
 * milliseconds, advance lets time pass without bytes, and finished keys are then taken one by one.
 * The tests pass the time in themselves, so they need no sleeping and can hit a timeout to the
 * millisecond. Time decides two things: whether an Esc stands alone or starts a sequence, and
 * whether Alt digits join into one character code.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"

namespace qx {
namespace {

using Keys = std::vector<std::string>;

std::string ext(int scan) { return key::extended(scan); }
// The cast makes a single byte of codes above 127 as well, so ch(130) is the one-byte key for é.
std::string ch(int code) { return std::string(1, static_cast<char>(code)); }

// Takes only finished keys; bytes still waiting for more input or for a timeout stay in the
// decoder.
Keys takeAll(KeyDecoder& d) {
  Keys keys;
  while (d.hasKey()) keys.push_back(d.takeKey());
  return keys;
}

// The keys of bytes that arrive together, once every timeout has passed.
Keys decode(const std::string& bytes) {
  // A new decoder for each call, so nothing left waiting by one case can reach the next.
  KeyDecoder d;
  d.feed(bytes, 0);
  // Without this a final Esc or Alt code would still be waiting and be missing from the result.
  d.advance(10 * KeyDecoder::kAltCodePauseMs);
  return takeAll(d);
}

// One row of the table: the bytes sent and the keys expected. sentBy only labels a failure.
struct Case {
  const char* sentBy;
  std::string bytes;
  Keys keys;
};

TEST(KeyDecoder, DecodesWhatTerminalsSend) {
  const std::string esc = "\x1b";
  // In the Alt rows, Esc and a digit add that digit to a decimal code as long as the result stays
  // within 255. Alt 1 3 thus gives code 13, the same string as Enter. With 2 5 6, 256 would be too
  // big, so 25 is delivered and 6 starts a new code.
  const Case cases[] = {
      {"plain keys", "aZ~ 0", {"a", "Z", "~", " ", "0"}},
      {"Enter as CR (raw mode) and LF", "\r\n", {key::Enter, key::Enter}},
      {"Backspace as DEL (most) and BS (Ctrl+H, some consoles)", "\x7f\b", {key::Backspace, key::Backspace}},
      {"Tab, Ctrl+A, Ctrl+B, Ctrl+C", "\t\x01\x02\x03", {key::Tab, ch(1), ch(2), ch(3)}},
      {"other control bytes are no keys", std::string("\x04\x0c\x1a\x1c\x1f", 5) + '\0', {}},
      {"Shift+Tab, every terminal", esc + "[Z", {ext(key::ShiftTabScan)}},
      {"arrows, normal cursor mode",
       esc + "[A" + esc + "[B" + esc + "[C" + esc + "[D",
       {ext(key::UpScan), ext(key::DownScan), ext(key::RightScan), ext(key::LeftScan)}},
      {"arrows, application cursor mode",
       esc + "OA" + esc + "OB" + esc + "OC" + esc + "OD",
       {ext(key::UpScan), ext(key::DownScan), ext(key::RightScan), ext(key::LeftScan)}},
      {"Home: xterm, xterm application, VT220/linux/tmux/screen, rxvt",
       esc + "[H" + esc + "OH" + esc + "[1~" + esc + "[7~",
       {ext(key::HomeScan), ext(key::HomeScan), ext(key::HomeScan), ext(key::HomeScan)}},
      {"End: xterm, xterm application, VT220/linux/tmux/screen, rxvt",
       esc + "[F" + esc + "OF" + esc + "[4~" + esc + "[8~",
       {ext(key::EndScan), ext(key::EndScan), ext(key::EndScan), ext(key::EndScan)}},
      {"Ins, Del, PgUp, PgDn, every terminal",
       esc + "[2~" + esc + "[3~" + esc + "[5~" + esc + "[6~",
       {ext(key::InsScan), ext(key::DelScan), ext(key::PgUpScan), ext(key::PgDnScan)}},
      {"F1-F4: xterm/VT220 SS3",
       esc + "OP" + esc + "OQ" + esc + "OR" + esc + "OS",
       {ext(59), ext(60), ext(61), ext(62)}},
      {"F1-F5: rxvt, putty, old xterm",
       esc + "[11~" + esc + "[12~" + esc + "[13~" + esc + "[14~" + esc + "[15~",
       {ext(59), ext(60), ext(61), ext(62), ext(63)}},
      {"F1-F5: linux console",
       esc + "[[A" + esc + "[[B" + esc + "[[C" + esc + "[[D" + esc + "[[E",
       {ext(59), ext(60), ext(61), ext(62), ext(63)}},
      {"F6-F12, every terminal",
       esc + "[17~" + esc + "[18~" + esc + "[19~" + esc + "[20~" + esc + "[21~" + esc + "[23~" + esc + "[24~",
       {ext(64), ext(65), ext(66), ext(67), ext(68), ext(key::F11Scan), ext(key::F12Scan)}},
      {"xterm modifiers are ignored: Ctrl+Up, Shift+F1, Ctrl+Del, Alt+PgDn",
       esc + "[1;5A" + esc + "[1;2P" + esc + "[3;5~" + esc + "[6;3~",
       {ext(key::UpScan), ext(59), ext(key::DelScan), ext(key::PgDnScan)}},
      {"rxvt modifiers: Shift+Del, Ctrl+PgUp, Ctrl+Shift+Ins, Shift+Up, Ctrl+Left",
       esc + "[3$" + esc + "[5^" + esc + "[2@" + esc + "[a" + esc + "Od",
       {ext(key::DelScan), ext(key::PgUpScan), ext(key::InsScan), ext(key::UpScan), ext(key::LeftScan)}},
      {"old xterm modifier in SS3: Ctrl+Up", esc + "O5A", {ext(key::UpScan)}},
      {"key pad in application mode: Enter, 0, 9, minus",
       esc + "OM" + esc + "Op" + esc + "Oy" + esc + "Om",
       {key::Enter, "0", "9", "-"}},
      {"unknown sequences are dropped: F13, mouse, bad linux F key, too many digits",
       esc + "[25~" + esc + "[<0;10;5M" + esc + "[[Z" + esc + "[1234~" + esc + "[2;5H",
       {}},
      {"bracketed paste markers are dropped, the text stays", esc + "[200~hi" + esc + "[201~", {"h", "i"}},
      {"a broken sequence is dropped, the key after it kept", esc + "[1\r", {key::Enter}},
      {"UTF-8 the code page has among 128 to 255",
       "é█ü·\u00A0",
       {ch(130), ch(219), ch(129), ch(250), ch(255)}},
      {"UTF-8 glyphs of codes below 128 are dropped: smile, left arrow, note, house", "☺←♪⌂", {}},
      {"UTF-8 the code page lacks, and broken UTF-8",
       "€😀\xff\xc3"
       "A",
       {"A"}},
      {"Esc then a letter (Alt+x), Esc twice", esc + "x" + esc + esc, {key::Esc, "x", key::Esc, key::Esc}},
      {"Alt+[ and Alt+O typed alone", esc + "[", {key::Esc, "["}},
      {"Alt+O", esc + "O", {key::Esc, "O"}},
      {"Esc then a UTF-8 letter", esc + "é", {key::Esc, ch(130)}},
      {"Alt 6 5 is A", esc + "6" + esc + "5", {"A"}},
      {"Alt 2 7 then Alt 6 4: the 6 would pass 255",
       esc + "2" + esc + "7" + esc + "6" + esc + "4",
       {ch(27), "@"}},
      {"Alt 2 5 6: 256 is too big, so 25 then 6", esc + "2" + esc + "5" + esc + "6", {ch(25), ch(6)}},
      {"Alt 0 0 6 5: leading zeros", esc + "0" + esc + "0" + esc + "6" + esc + "5", {"A"}},
      {"Alt 0 alone is no key", esc + "0", {}},
      {"Alt 1 3 then x: the code ends at the next key", esc + "1" + esc + "3x", {key::Enter, "x"}},
      {"Alt 6 5 then Left", esc + "6" + esc + "5" + esc + "[D", {"A", ext(key::LeftScan)}},
      {"Alt 9 then Esc alone", esc + "9" + esc, {ch(9), key::Esc}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.sentBy;
}

TEST(KeyDecoder, LoneEscWaitsOnlyItsTimeout) {
  const int64_t t = KeyDecoder::kEscTimeoutMs;
  KeyDecoder d;
  d.feed("\x1b", 100);
  // While an Esc waits, deadline tells the caller how long it may sleep before calling advance.
  EXPECT_EQ(d.deadline(), 100 + t);
  // One millisecond early the Esc is still held back; at the deadline itself it is delivered, and
  // with nothing waiting there is no deadline any more.
  d.advance(100 + t - 1);
  EXPECT_EQ(takeAll(d), Keys{});
  d.advance(100 + t);
  EXPECT_EQ(takeAll(d), Keys{key::Esc});
  EXPECT_EQ(d.deadline(), std::nullopt);
}

TEST(KeyDecoder, SequenceSplitAcrossReadsJustInsideTheEscTimeout) {
  const int64_t t = KeyDecoder::kEscTimeoutMs;
  KeyDecoder inside;
  inside.feed("\x1b", 0);
  inside.feed("[", t / 2);
  inside.feed("A", t - 1);
  EXPECT_EQ(takeAll(inside), Keys{ext(key::UpScan)});

  KeyDecoder late;
  late.feed("\x1b", 0);
  // No advance comes between, so feed itself must settle the expired Esc before it looks at the
  // new bytes. They then count as typed characters.
  late.feed("[A", t);
  EXPECT_EQ(takeAll(late), (Keys{key::Esc, "[", "A"}));
}

TEST(KeyDecoder, OverlongSequenceCutAtTheSamePlaceHoweverReadsSplitIt) {
  for (const std::string intro : {"\x1b[", "\x1bO"}) {
    const std::string bytes = intro + std::string(40, '8') + "A";
    // The bytes number 2 + 40 + 1 = 43. The first 32, the introducer and 30 eights, are dropped as
    // one sequence, which leaves 10 eights and the A as plain keys.
    Keys afterCut(10, "8");  // the longest sequence worth waiting for is 32 bytes
    afterCut.push_back("A");
    EXPECT_EQ(decode(bytes), afterCut) << intro;
    // Splits before the limit, exactly at it and one byte past it. All parts arrive at time 0, so
    // no timeout can explain a difference.
    for (size_t cut : {20, 32, 33}) {
      KeyDecoder d;
      d.feed(bytes.substr(0, cut), 0);
      d.feed(bytes.substr(cut), 0);
      d.advance(10 * KeyDecoder::kAltCodePauseMs);
      EXPECT_EQ(takeAll(d), afterCut) << intro << " cut after " << cut;
    }
  }
}

TEST(KeyDecoder, Utf8SplitAcrossReads) {
  KeyDecoder d;
  d.feed("\xc3", 0);
  // The first byte of a two-byte character is no key yet; with \xa9 it makes é, code 130.
  EXPECT_FALSE(d.hasKey());
  d.feed("\xa9", 1);
  EXPECT_EQ(takeAll(d), Keys{ch(130)});
  d.feed("\xc3", 10);
  // A character cut off half-way is given up after the same timeout as a lone Esc, so it cannot
  // swallow the x that follows.
  d.advance(10 + KeyDecoder::kEscTimeoutMs);
  d.feed("x", 100);
  EXPECT_EQ(takeAll(d), Keys{"x"});  // the cut-off character was dropped
}

TEST(KeyDecoder, AltDigitsJoinOnlyWithinThePause) {
  const int64_t pause = KeyDecoder::kAltCodePauseMs;
  KeyDecoder joined;
  // The literal is in two parts because a hex escape takes every hex digit after it: \x1b6 would
  // be read as one number.
  joined.feed(
      "\x1b"
      "6",
      0);
  joined.feed(
      "\x1b"
      "5",
      pause - 1);
  joined.advance(2 * pause - 2);
  EXPECT_EQ(takeAll(joined), Keys{});  // still typing
  // The pause runs from the latest digit: the 5 came at pause - 1, so the code is complete at 2 *
  // pause - 1. Counted from the 6, it would have ended at pause.
  EXPECT_EQ(joined.deadline(), 2 * pause - 1);
  joined.advance(2 * pause - 1);
  EXPECT_EQ(takeAll(joined), Keys{"A"});

  KeyDecoder apart;
  apart.feed(
      "\x1b"
      "6",
      0);
  // Exactly one pause after the 6 is already too late to join, so the 6 is complete as a code of
  // its own.
  apart.feed(
      "\x1b"
      "5",
      pause);
  apart.advance(3 * pause);
  // Two separate codes, 6 and 5, come out as control bytes instead of the joined 65, which is A.
  EXPECT_EQ(takeAll(apart), (Keys{"\x06", "\x05"}));
}

}  // namespace
}  // namespace qx
