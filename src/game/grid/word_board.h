#pragma once

#include <optional>
#include <vector>

#include "game/grid/word.h"

namespace Lexivo {

class Combo;
class HintButton;

// What the main game's grid and the daily puzzle's board share: words in columns, hints, combos and wrong words.
class WordBoard : public Component {
 public:
  // Returns every word and cell to its pool.
  void DestroyBoxes();

  Template<Word> wordPrefab;
  // Gaps between rows, columns and letters, in cells.
  float wordVerticalRatioSpacing = 0.15f;
  float wordHorizontalRatioSpacing = 0.4f;
  float letterRatioSpacing = 0.08f;
  float maxSize = 120;  // Of a cell.
  Ref<Node> selectedPanelObj;
  Ref<HintButton> hintButton;
  float width = 0;
  float height = 0;
  std::vector<Ref<Word>> words;  // The shorter first.
  int allFailCount = 0;
  int comboCount = 0;
  int continuousFailCount = 0;
  int answerCount = 0;

 protected:
  // Sets `width` and `height` from the node's rectangle.
  void MeasureArea();
  // Sizes and places all of `words`, column by column, each centred in its own. Their cells are in place on return.
  void LayOutWords(int columns);
  // Both may give null.
  Word* FindWord(std::string_view text) const;
  Word* FirstUnansweredWord() const;

  // Takes the price of a hint and returns it, or opens the shop when the player cannot pay.
  static std::optional<int> PayForHint();
  // Plays the hint's sound and flies the word's next letter in from the hint button.
  void FlyHintTo(Word& word, float delay);
  // On the frontier, from the second word in a row, pays the coins for comboCount out of its popup.
  void PayCombo(const Combo& popup) const;
  // Ends the run of wrong words and restarts the hint button's idle clock.
  void NoteFoundWord();
  // Ends the combo, counts the word, lights the hint button at every third in a row and plays the sound.
  void NoteWrongWord();
  static void ToastWrongLength();
  static void ToastAlreadyFound();
};

// A glass panel between the top bar and the wheel of a parent that fills the Screen. Returns the area inside it, on
// which the board goes: `AddBoardArea(top).Add<MyBoard>().wordPrefab = WordTemplate()`.
Node& AddBoardArea(Node& parent);
// Where the combos' praise pops up, in the toasts' band at the foot of that board: a child of the Screen that it fills.
Node& AddPraisePlace(Node& screen);
Template<Word> WordTemplate();

}  // namespace Lexivo
