#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/wheel/letter.h"

namespace Lexivo {

// One letter of the strip. It is as wide as its letter's ink and a gap, so that a wide letter does not crowd its
// neighbours and a narrow one leaves no hole: any word reads evenly.
class SelectedLetter : public Component {
 public:
  static SelectedLetter& Create(Node& parent, const Template<SelectedLetter>& from, char letter);

  Ref<Letter> letter;
  float gap = 0;  // Between the ink of two neighbours.
};

// The strip above a wheel that shows the letters selected so far, and for a moment the verdict on them.
class SelectedPanel : public Component {
 public:
  static constexpr float kLingerSeconds = 0.5f;

  void AddLetter(char letter);
  void RemoveLast();
  // Both empty the strip after kLingerSeconds, the first showing the verdict meanwhile.
  void RemoveAll(bool isAnswer);
  void RemoveAll();
  Routine Clear(float delay);
  void DoClear();
  // Empties the strip now instead of later.
  void StopClearCoroutine();
  const std::vector<Ref<SelectedLetter>>& GetLetters() const { return selectedLetters_; }

  float minScale = 0.8f;                   // On a 3:4 screen.
  std::string normalBg, rightBg, errorBg;  // Sprite names.
  Template<SelectedLetter> letterPrefab;
  Ref<Image> bgImage;

 private:
  void WhenCreated() override;

  Job lastCoroutine_;
  std::vector<Ref<SelectedLetter>> selectedLetters_;
};

Piece<SelectedPanel> AddSelectedPanel(Node& parent);

}  // namespace Lexivo
