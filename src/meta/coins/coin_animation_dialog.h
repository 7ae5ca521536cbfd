#pragma once

#include <string>

#include "engine/ui/button.h"
#include "game/dialog/dialog.h"

namespace Lexivo {

class CoinAnimation;

// The overlay through which every reward is paid: a coin counter above everything, for coins to fly to. It lets
// touches through, and closes itself when its last reward has ended. PayCoins (coin_reward.h) is the way to use it.
class CoinAnimationDialog : public Dialog {
 public:
  // The counter's side, and whether it leads to the shop.
  enum class CoinLayoutType { LEFT_TEXT, LEFT_ADD, RIGHT_TEXT, RIGHT_ADD };

  struct Counter {
    Ref<Node> panel;
    Ref<CoinAnimation> coinAnimation;
    Ref<Button> shopButton;
    Ref<Node> textPanel;
    Ref<Node> addPanel;
  };

  void setType(CoinLayoutType type);
  // See CoinAnimation::GainCoin.
  void GainCoin(int amount, const std::string& from, Vec2 centerPosition, float time, float delay, float minScale,
                float maxScale, Action onFinish);

  Counter left;
  Counter right;

 private:
  void Show(const Counter& shown, const Counter& hidden, bool leadsToShop);

  int animationCount_ = 0;
  Ref<CoinAnimation> coinAnimation_;
};

using CoinLayoutType = CoinAnimationDialog::CoinLayoutType;

void BuildCoinAnimationDialog(Node& root);

}  // namespace Lexivo
