#pragma once

#include <array>
#include <functional>
#include <string>

#include "framework/pool/recyclable_item.h"

namespace Lexivo {

class Letter;

// A light that runs round its parent for ever.
class MoveEffect : public Component {
 public:
  static MoveEffect& Create(Node& parent, const Template<MoveEffect>& from, int index);

  Vec3 offset{0, 12, 0};
  int index = 0;  // Odd and even lights start at opposite corners.

 private:
  void WhenStarted() override;
  void Run();
};

// A tile of the letter pool. While its letter is in a box, or deleted, it keeps its place but does not show.
class ChallengeLetterBlock : public RecyclableItem {
 public:
  using Click = std::function<void(ChallengeLetterBlock&)>;
  static ChallengeLetterBlock& Create(Node& parent, const Template<ChallengeLetterBlock>& from, char letter, int index,
                                      Click onClick);

  char letter() const;
  int index() const { return index_; }
  bool isActive() const { return isActive_; }
  void setIsActive(bool active);
  // Whether it is lifted above the tutorial.
  bool isChanegCanvas() const { return isChanegCanvas_; }
  Vec3 position() const { return node().worldPosition(); }

  void ShowGuideSelected();
  void HidenGuideSelected();
  void ChangeCanvas(const std::string& name, int order);
  void OnRecycle() override;

  Template<MoveEffect> moveEffectPrefab;
  Click OnClick;

 private:
  void WhenCreated() override;
  void WhenDestroyed() override { OnClick = {}; }

  int index_ = 0;
  bool isActive_ = true;
  bool isChanegCanvas_ = false;
  Ref<Letter> letter_;
  Ref<Node> blockObject_;
  std::array<Ref<MoveEffect>, 2> moveEffects_;
};

}  // namespace Lexivo
