#pragma once

#include <string>

#include "meta/coins/coin_animation_dialog.h"

namespace Lexivo {

struct CoinReward {
  int amount = 0;
  // For a prize that its dialog has recorded as owed (PlayerData::OweCoins): the plain prize, which this payment takes
  // up, even when a video has multiplied `amount`. 0 for every other payment, which leaves the owed coins alone.
  int owed = 0;
  std::string from = {};  // The source's name, such as "video_play".
  Vec2 start{0};          // Where the coins pop up, in world units.
  CoinLayoutType layout = CoinLayoutType::LEFT_ADD;
  float time = 1;   // Seconds of flight.
  float delay = 0;  // Seconds before the coins pop up.
  float minScale = 0.5f;
  float maxScale = 1.5f;
  // A little after the coins have landed; never when the scene ends first. It may outlive a dialog: capture Refs.
  Action onFinish = {};
};

// Pays through the coin overlay: `PayCoins({.amount = 50, .from = "extra_word", .start = CoinStart(jar)})`.
// From this call on the coins are the player's, whatever becomes of the scene or the game.
// An amount of 0 or less only runs onFinish.
void PayCoins(CoinReward reward);

// The node's world position, or the middle of the screen once the node has gone.
inline Vec2 CoinStart(Ref<Node> node) { return node ? Vec2(node->worldPosition()) : Vec2(0); }

}  // namespace Lexivo
