#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/dialog/dialog.h"

namespace Lexivo {

// The first level's tutorial: names the grid's words one by one, and accepts no other.
class GuideDialog : public Dialog {
 public:
  // Takes the wheel's words in place of the grid.
  bool CheckAnswer(const std::string& word);
  // " god" gives "G,O,D".
  static std::string GetChars(std::string_view word);
  // Moves what pops up over the guide, at the scale it swells to, as near as it can to where it stands, clear of the
  // card, the wheel, the board's words and the bar above them. Where there is no such place it stays, and the card is
  // drawn over it.
  void KeepClear(Node& popup, Vec3 scale) const;

  Ref<Label> contextText;
  std::vector<std::string> words;  // Still to be built.
  float cardMargin = 0;            // Between the card and what it keeps clear of, in the units of its parent.
  float popupMargin = 0;           // Between what pops up and what it keeps clear of, in the dialog's units.

 private:
  void WhenCreated() override;
  // Lifts the word that the card names, and moves the card clear of it.
  void LiftFirstWord();
  void PlaceCard();

  int stepIndex_ = 1;
  Vec3 cardScale_{1};  // The card's own, which it grows to.
};

void BuildGuideDialog(Node& root);

}  // namespace Lexivo
