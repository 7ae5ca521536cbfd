#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/pool/recyclable_item.h"

namespace Lexivo {

class ChallengeLetterBlock;

enum class ChallengeLetterStatus { NORMAL, ERROR, RIGHT };

// The letter that a box shows.
class ChallengeLetter : public Component {
 public:
  struct Colors {
    Color letter;
    Color outline;
  };

  char letter() const { return letter_; }
  // Anything but a capital shows as nothing.
  void setLetter(char letter);
  void setStatus(ChallengeLetterStatus status);

  Ref<Label> text;
  Colors normalColors, rightColors, errorColors;

 private:
  char letter_ = 0;
};

// The place of one letter of the answer.
class ChallengeLetterBox : public RecyclableItem {
 public:
  using Click = std::function<void(ChallengeLetterBox&)>;
  static ChallengeLetterBox& Create(Node& parent, const Template<ChallengeLetterBox>& from, char rightLetter, int index,
                                    Click onClick);

  // 0 while it is empty.
  char letter() const { return challengeLetter_->letter(); }
  bool isRight() const { return letter() == rightLetter; }
  bool isHinted() const { return isHinted_; }
  Vec3 position() const { return image_->node().worldPosition(); }

  // The tile whose letter it shows, if any.
  Ref<ChallengeLetterBlock> letterBlock() const { return letterBlock_; }
  // Takes the tile out of the pool and shows its letter.
  void Hold(ChallengeLetterBlock& block);
  // Empties the box and returns its tile, which stays hidden.
  Ref<ChallengeLetterBlock> Release();

  // A hinted box keeps its colours through both.
  void SetResult(bool right);
  void SetNormal();
  // Shows the right letter for good.
  void SetHint();
  void ChangeCanvas(const std::string& name, int order);
  void OnGameComplete();
  void OnRecycle() override;

  char rightLetter = 0;
  int index = 0;
  Click OnClick;

 private:
  void WhenCreated() override;
  void WhenDestroyed() override { OnClick = {}; }
  void SetHinted(bool hinted);

  Ref<Button> button_;
  Ref<Graphic> image_;
  Ref<ChallengeLetter> challengeLetter_;
  Ref<Node> contentTransform_;
  Ref<ChallengeLetterBlock> letterBlock_;
  bool isHinted_ = false;
};

}  // namespace Lexivo
