#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Lexivo {

// The wheel button's icon, which spins down to rest.
class TurnTableButtonImage : public Component {
 public:
  void StartRotate();
  void StopRotate() { curSpeed_ = 0; }
  void EachFixedStep() override;

  float startSpeed = 360;   // Degrees a second.
  float continueTime = 10;  // Seconds until it rests.

 private:
  float curSpeed_ = 0;
  float deltaSpeed_ = 0;
};

// Offers a spin of the wheel to a player who keeps missing and is short of coins.
class TurnTableButton : public Component {
 public:
  // Takes the number of wrong words in a row, and returns the number to count on from.
  int SetFailCount(int failCount);
  bool isShowing() const { return isShowing_; }

  Ref<TurnTableButtonImage> rotateImage;
  float hiddenX = 0;  // The local x off the screen; it shows at 0.

 private:
  static constexpr int kUsualFailCount = 5;

  void WhenStarted() override;
  void Show();
  void Hide();
  void NoClickClose();
  void OnClick();

  int failCountToShow_ = kUsualFailCount;
  bool isShowing_ = false;
  Tween slide_;
};

// `slot` is an empty node where the button, 144 across, rests: kit::kCornerInset from the screen's right edge.
TurnTableButton& AddTurnTableButton(Node& slot);

}  // namespace Lexivo
