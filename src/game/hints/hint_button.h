#pragma once

#include <chrono>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace Lexivo {

// The hint button: shows the price, counts a half-price period down and glows when the player seems stuck.
class HintButton : public Component {
 public:
  void Light();
  bool isPlaying() const { return isPlaying_; }
  void ShowHintCostNormal();
  void ShowHintCostHalve(std::chrono::milliseconds remaining);

  Event<> onClick;
  Ref<Button> button;
  Ref<Label> hintText;
  Ref<Node> timeImage;
  Ref<Label> halveTimeText;
  Ref<Graphic> shakeImage;
  Ref<Graphic> halo;
  double time = 0;  // Clock::RealTime of the player's last useful action.

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  Routine WatchForIdling();
  void RefreshPrice();

  bool isHalving_ = false;
  bool isPlaying_ = false;
};

Piece<HintButton> AddHintButton(Node& parent);

}  // namespace Lexivo
