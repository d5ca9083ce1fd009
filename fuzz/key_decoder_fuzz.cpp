// The terminal key decoder on arbitrary bytes, read in arbitrary pieces at
// arbitrary times. The input is a run of records: a length byte (1 to 32
// bytes follow), a timing byte (the pause before this read, and whether the
// console woke at the decoder's deadline during it), then the bytes read.
//
// Checked:
// - every key is one byte other than 0, or 0 and a scan code;
// - bytes that are all 0x80 or above (pasted glyphs) read while nothing is
//   pending give only characters 128 to 255: never Enter, Esc, a control
//   key or an extended key;
// - bytes read at one instant decode the same however the reads split them.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/key_decoder.h"

namespace {

using qx::fuzz::require;

constexpr std::array<int64_t, 8> kPausesMs = {0, 1, 39, 40, 41, 999, 1000, 5000};
constexpr int64_t kLongAfterMs = 10 * qx::KeyDecoder::kAltCodePauseMs;

struct Read {
  std::string bytes;
  int64_t pauseMs;
  bool wakeAtDeadline;
};

std::vector<Read> readsOf(const uint8_t* data, size_t size) {
  std::vector<Read> reads;
  size_t i = 0;
  while (i + 2 < size) {
    const size_t length = data[i] % 32 + 1;
    const uint8_t timing = data[i + 1];
    i += 2;
    const size_t take = std::min(length, size - i);
    reads.push_back({std::string(reinterpret_cast<const char*>(data + i), take), kPausesMs[timing % 8],
                     (timing & 8) != 0});
    i += take;
  }
  return reads;
}

void checkKeyText(const std::string& key) {
  const bool ordinary = key.size() == 1 && key[0] != '\0';
  const bool extended = key.size() == 2 && key[0] == '\0' && key[1] != '\0';
  require(ordinary || extended, "a key is one byte, or 0 and a scan code");
}

bool allHighBytes(const std::string& bytes) {
  for (char c : bytes)
    if (static_cast<uint8_t>(c) < 0x80) return false;
  return true;
}

std::vector<std::string> takeAll(qx::KeyDecoder& decoder) {
  std::vector<std::string> keys;
  while (decoder.hasKey()) {
    keys.push_back(decoder.takeKey());
    checkKeyText(keys.back());
  }
  return keys;
}

// Reads as the console makes them, with the pauses between them.
void decodeOverTime(const std::vector<Read>& reads) {
  qx::KeyDecoder decoder;
  int64_t now = 0;
  for (const Read& read : reads) {
    now += read.pauseMs;
    if (const auto deadline = decoder.deadline(); read.wakeAtDeadline && deadline && *deadline <= now)
      decoder.advance(*deadline);
    const bool settled = !decoder.deadline();  // no partial key, no Alt code
    takeAll(decoder);
    decoder.feed(read.bytes, now);
    const std::vector<std::string> keys = takeAll(decoder);
    if (settled && allHighBytes(read.bytes)) {
      for (const std::string& key : keys)
        require(key.size() == 1 && static_cast<uint8_t>(key[0]) >= 128,
                "pasted glyphs give only characters 128 to 255");
    }
  }
  decoder.advance(now + kLongAfterMs);
  takeAll(decoder);
}

// Every read at one instant, split as the input says and not split at all.
void checkSplitDoesNotMatter(const std::vector<Read>& reads) {
  qx::KeyDecoder split, whole;
  std::string all;
  for (const Read& read : reads) {
    split.feed(read.bytes, 0);
    all += read.bytes;
  }
  whole.feed(all, 0);
  std::vector<std::string> splitKeys = takeAll(split), wholeKeys = takeAll(whole);
  require(splitKeys == wholeKeys, "keys read at one instant do not depend on the split");
  split.advance(kLongAfterMs);
  whole.advance(kLongAfterMs);
  require(takeAll(split) == takeAll(whole), "keys settled by time do not depend on the split");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<Read> reads = readsOf(data, size);
  decodeOverTime(reads);
  checkSplitDoesNotMatter(reads);
  return 0;
}
