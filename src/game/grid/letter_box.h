#pragma once

#include "framework/pool/recyclable_item.h"
#include "game/wheel/letter.h"

namespace Lexivo {

// The spark that carries a hint from the button to its cell.
class HintEffect : public RecyclableItem {
 public:
  static HintEffect& Create(Node& parent, const Template<HintEffect>& from);
  // Flies between two world points, goes back to its pool and runs `onComplete`.
  void Play(Vec3 start, Vec3 end, float time, float delay, Action onComplete);
};

// One cell of a grid word.
class LetterBox : public RecyclableItem {
 public:
  static constexpr float kSide = 100;

  static LetterBox& Create(Node& parent, const Template<LetterBox>& from, char letter);

  bool isBonus() const { return isBonus_; }
  void setIsBonus(bool isBonus);
  Vec2 anchoredPosition() const { return node().anchoredPosition(); }
  void setAnchoredPosition(Vec2 position) { node().setAnchoredPosition(position); }
  Vec3 localScale() const { return node().worldScale(); }
  void setLocalScale(Vec3 value) { node().setLocalScale(value); }
  Vec3 contentPosition() const { return contentTransform->worldPosition(); }

  // A spark flies between the two world points, and then the letter shows.
  void PlayHint(Vec3 start, Vec3 end, float seconds, float delay);
  // Pops the letter open, once.
  void PlayShow();
  void Hide();
  void OnRecycle() override;

  float bonusTime = 0.3f;
  float time = 0.2f;   // Of the pop.
  float scale = 0.2f;  // How far the pop overshoots.
  Template<HintEffect> hintEffectPrefab;
  bool isShow = false;  // Counts as shown, though its animation may be yet to come.
  Ref<Letter> letter;
  Ref<Node> contentTransform;
  Ref<Node> blockTransform;
  Ref<Node> crossTransform;
  Ref<Node> spotlight;  // Marks the empty cell while a guide points at it.

 private:
  void WhenActivated() override;

  bool isBonus_ = false;
  bool aleadyPlayShow_ = false;
};

}  // namespace Lexivo
