/*
 * Gives the prize, purchase and wheel tests a common way to start in a level and to sit through
 * videos and flying coins.
 */
#pragma once

#include "game/managers.h"
#include "game_support/game_test.h"

namespace Lexivo {

class RewardsTest : public GameTest {
 protected:
  void EnterLevel(const Save& save) {
    LaunchAt(save);
    if (Scenes::ActiveName() != "Game") Tap("Play");
    WaitForScene("Game");
    Wait(1);
  }
  void WatchVideo() { Tap("ContinueButton"); }
  void SkipVideo() {
    WaitForDialog("HostAd");
    Tap("CloseButton");
  }
  void WaitForCoinsToLand() {
    // Waits for the coins to appear first, since their absence before take-off would pass for
    // landing.
    WaitUntil([&] { return Showing("CoinAnimationDialog"); }, "coins to fly");
    WaitUntil([&] { return !Showing("CoinAnimationDialog"); }, "coins to land");
  }
};

}  // namespace Lexivo
