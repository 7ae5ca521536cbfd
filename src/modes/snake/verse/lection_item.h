#pragma once

#include "engine/ui/label.h"
#include "modes/snake/snake_pool_manager.h"

namespace Lexivo::Snake {

// One letter of a verse panel.
class LectionItem : public PooledItem {
 public:
  // Only a letter can be missed. Without `doShow` it looks correct until it is revealed.
  void SetChar(char16_t c, bool isCorrect, bool doShow);
  // Reveals it: it pops, glows and takes its colour.
  void Show();
  void ResetText();

  void OnRecycle() override;

  Color correctColor{0, 0, 0, 1};
  Color wrongColor{1, 0, 0, 1};
  Ref<Label> letterText;
  Ref<Node> effect;
  Ref<Node> missedMark;  // So that a missed word differs by more than its colour.

 private:
  bool isCorrect_ = true;
  char16_t c_ = u' ';
};

}  // namespace Lexivo::Snake
