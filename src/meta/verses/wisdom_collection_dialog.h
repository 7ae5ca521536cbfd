#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/layout.h"
#include "game/dialog/dialog.h"
#include "game/wheel/letter_block.h"
#include "meta/verses/wisdom_text_item.h"

namespace Lexivo {

// Follows a won level: its letters fly into the chapter's verse, and a finished verse is put into the book.
// Either way it hands on to the level-complete dialog.
class WisdomCollectionDialog : public Dialog {
 public:
  void OnCollectionClick();
  void Close() override;

  int maxLine = 9;             // Rows before the cells shrink.
  float reduceScale = 0.075f;  // For each row, or character of the reference, too many.
  float blockScale = 0.75f;

  Ref<Node> blockParent;
  Template<LetterBlock> letterBlockPrefab;
  Ref<GridLayout> textGrideLayout;
  Ref<GridLayout> referenceParent;
  Template<WisdomTextItem> textItemPrafab;
  // These three appear when the verse is complete.
  Ref<Node> lightObject;
  Ref<Node> collectionObject;
  Ref<Node> bibleObject;
  Ref<Node> bibleCenter;

 private:
  using Cells = std::vector<Ref<WisdomTextItem>>;

  void WhenCreated() override;
  void WhenActivated() override;

  Routine Play();
  void CreateBlocks();
  Routine CreateVerse();
  void AddVerseCell(char character, const std::string& deficiency);
  void CreateReference(int columns);
  void FitGrid(GridLayout& grid, int columns, int excess) const;
  void PopIn();
  Routine SendLetters();
  Cells HiddenCellsOf(char letter);
  bool IsVerseComplete() const;
  Routine CompleteVerse();
  void HandOn(float delay);

  std::vector<Ref<LetterBlock>> blocks_;
  Cells referenceItems_;
  std::map<char, Cells> textItems_;  // The hidden cells, by their exact character.
  Cells allcontentTextItems_;        // Without the blanks.
  Cells allTextItems_;
  int showCharCout_ = 0;
  int totleCount_ = 0;
  bool isCollectionClick_ = false;
  bool closing_ = false;
};

void BuildWisdomCollectionDialog(Node& root);

}  // namespace Lexivo
