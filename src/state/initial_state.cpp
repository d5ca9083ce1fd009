/*
 * Gives the program state its start-up values, among them a generator seeded from the clock and
 * the header tag decoded from its stored bytes.
 */
#include "state/initial_state.h"

namespace qx {

namespace {
constexpr char kTagKey[] = "WORDGRIDS";
constexpr uint8_t kStoredTag[13] = {2, 60, 22, 21, 53, 45, 54, 111, 26, 50, 47, 44, 32};

}  // namespace

void UnscrambleTag(std::string& text) {
  const int keyLength = sizeof kTagKey - 1;
  int k = keyLength;
  std::string result;
  for (char c : text) {
    result += static_cast<char>(static_cast<uint8_t>(c) ^ static_cast<uint8_t>(kTagKey[k - 1]));
    // The key index runs from 9 down to 1 and starts over, so the tenth byte meets the same key
    // character as the first.
    if (--k < 1) k = keyLength;
  }
  text = result;
}

void InitialiseState(ProgramState& s) {
  s.random.seed(s.clock.secondsSinceMidnight());
  s.WordList.redim(1);
  s.highlightColour = 15;
  s.warningColour = 31;
  // The length is passed because the array has no terminating zero.
  s.authorTag.assign(reinterpret_cast<const char*>(kStoredTag), sizeof kStoredTag);
  UnscrambleTag(s.authorTag);
  s.editMode = "I";
  s.directoryMask = "*.PUZ /W";
  s.fillPercent = 80;
}

}  // namespace qx
