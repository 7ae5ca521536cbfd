#pragma once

#include <array>

#include "engine/ui/image.h"
#include "game/dialog/dialog.h"
#include "game/widgets/progress_bar.h"
#include "modes/common/round_offers.h"

namespace Lexivo::Snake {

class LectionContent;

// The end of a run that reached the finish line: first the book, then, after a tap, the stars and the coins.
class SnakeWinDialog : public Dialog {
 public:
  static constexpr int kMostStars = 3;

  Ref<Button> tapButton1;  // Covers the screen while the book shows.
  Ref<Node> successPanel;
  Ref<Node> successImage;  // For a perfect run.
  Ref<Node> clearImage;    // For any other.
  std::array<Ref<Image>, kMostStars> starImage;
  Sprite starIconSprite, starBgSprite;
  Ref<ProgressBar> progressBar;
  Ref<Node> rubbyImage;
  Ref<Label> coinCountText;
  Ref<Node> advice;  // In the coins' place while they are hidden.
  RewardOffer offer;
  Ref<Button> restartVideoButton;  // Takes the place of the doubling video unless the run was perfect.
  int coinCount = 50;              // For a perfect run.

 private:
  void WhenCreated() override;
  int Stars() const;
  int EarnedCoins() const;
  void ShowSuccessPanel();
  void AnimateStars();
  void ShowCoins(int coins);
  void PresentOffer();
  void TakeCoins(int coins);
  void RestartAfterVideo();

  Ref<LectionContent> lectionContent_;
};

void BuildSnakeWinDialog(Node& root);

}  // namespace Lexivo::Snake
