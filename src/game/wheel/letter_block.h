#pragma once

#include "engine/tween/tween.h"
#include "framework/pool/auto_destroy.h"
#include "game/wheel/letter.h"

namespace Lexivo {

// A round tile of a letter wheel. Its rectangle is what the finger hits; its face is the child "Block".
class LetterBlock : public RecyclableItem {
 public:
  static constexpr float kSelectedScale = 1.1f;
  // A touch counts within the rectangle grown by this much.
  static constexpr float kReach = 1.2f;

  // From the scene's pool, named `<template>_<letter>`.
  static LetterBlock& Create(Node& parent, const Template<LetterBlock>& from, char letter, bool randomAngle);

  bool selected() const { return selected_; }
  void setSelected(bool selected);
  Vec3 localPosition() const { return node().localPosition(); }
  void setLocalPosition(Vec3 position) { node().setLocalPosition(position); }
  Vec3 position() const { return node().worldPosition(); }
  Vec3 blockPosition() const { return blockTransform->worldPosition(); }
  Vec3 localScale() const { return node().localScale(); }
  // The resting scale. With startAnimation the tile pops in to it.
  void setLocalScale(Vec3 scale);
  void setRandomAngle(bool tilt);
  bool Reaches(Vec2 worldPoint) const;

  void RandomAngle();
  void Shake();
  // Shrinks away, sparkles and then goes back to the pool. `onComplete` runs when it has shrunk.
  void DestroyEffect(float time, float delay, Action onComplete = {});
  void DestroyRotate();
  void OnRecycle() override;

  bool startAnimation = true;
  Ref<Letter> letter;
  Ref<Node> blockTransform;
  Ref<Node> selectedFace;
  Ref<AutoDestroy> effect;

 private:
  bool selected_ = false;
  Vec3 originScale_{1};
  Tween popIn_;
};

// 200 across at scale 1, of which the disc takes 176.
void BuildLetterBlock(Node& root);
inline Template<LetterBlock> LetterBlockTemplate() { return {"LetterBlock", BuildLetterBlock}; }

}  // namespace Lexivo
