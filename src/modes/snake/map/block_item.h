#pragma once

#include <limits>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modes/snake/map/map_item.h"

namespace Lexivo::Snake {

class BarItem;

// A block of a word row, or a plain block on its own. The correct word lets the snake through; the others hurt it
// until they are worn away.
class BlockItem : public MapItem {
 public:
  const std::string& word() const { return word_; }
  // Without a word it is a plain block.
  void SetWord(std::string_view word, bool isCorrectAns);
  // Shows the player that this was the word to take.
  void Flash();
  Vec2 halfRectangle() const { return triggerArea->size() / 2.f; }

  void OnInit() override { SetWord({}, false); }
  void ReturnToPool() override;
  std::optional<MapItemType> CheckTrigger(Vec2 headPos, float headRadius) override;
  bool IsTriggerHead(Vec2 headPos, float headRadius) const override;

  Ref<Label> txt_word;
  Ref<BarItem> bar;  // Empty for a block on its own.
  Ref<Image> image;
  Ref<Node> triggerArea;
  Sprite wordSprite, plainSprite;
  Color flashColor;
  float deltaTriggerTime = 0.1f;  // Seconds between the contacts that count.

 private:
  static constexpr double kNever = -std::numeric_limits<double>::infinity();

  void WhenActivated() override;
  void FadeAway();
  void Wear();

  std::string word_;
  int triggerCount_ = 0;
  double lastTriggerTime_ = kNever;
};

}  // namespace Lexivo::Snake
