#include "words/remove_contained_words.h"

#include "engine/contained_words.h"
#include "screen/screen_common.h"
#include "state/grid_cells.h"
#include "state/text.h"
#include "words/word_list.h"

namespace qx {

namespace {

// The removal's own screen: the pair of word numbers being checked, and the
// removed words as running text that wraps and scrolls like any other.
class RemovalScreen : public engine::ContainedObserver {
 public:
  explicit RemovalScreen(ProgramState& s) : s_(s) {
    Console& c = s.console;
    HeaderScreen(s);
    c.write("Eliminating Duplicates. Checking     Against");
    c.endLine();
    c.endLine();
    c.endLine();
    c.write("Words Removed:");
    c.endLine();
    removedRow_ = c.row();
    removedCol_ = c.col();
  }
  void comparing(int outer, int inner) override {
    // A long list (one retrieved from a file) takes a while: let the
    // terminal show the counters as they go.
    s_.console.keepShowing();
    s_.console.locate(5, 33);
    s_.console.writeInteger(outer + 1);
    s_.console.locate(5, 45);
    s_.console.writeInteger(inner + 1);
  }
  void removed(const engine::Word& word) override {
    s_.console.locate(removedRow_, removedCol_);
    s_.console.write(cp437Word(word) + ", ");
    removedRow_ = s_.console.row();
    removedCol_ = s_.console.col();
  }

 private:
  ProgramState& s_;
  int removedRow_ = 0;  // where the next removed word is written
  int removedCol_ = 0;
};

}  // namespace

void RemoveContainedWords(ProgramState& s, std::string& words) {
  RemovalScreen screen(s);
  std::string text;
  for (const engine::Word& word :
       engine::withoutContainedWords(engineWords(blankSeparatedWords(words)), &screen))
    text += cp437Word(word) + ' ';
  words = text;
  NormalizeWords(s, words);
}

}  // namespace qx
