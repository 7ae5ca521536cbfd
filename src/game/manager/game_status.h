#pragma once

#include <optional>

#include "framework/prelude.h"

namespace Lexivo {

// What the game remembers until it quits, and the network time.
class GameStatus : public Component {
 public:
  int homeCount = 0;
  bool leaveToSetNotification = false;
  bool shouldShowRate = false;
  // Whether the next entry of the game scene may show the level-pass interstitial.
  bool gameSceneShouldAd = false;
  int rateStar = 0;
  // The player left the application through one of its own buttons.
  bool leaveAppAuto = false;
  std::optional<DateTime> netWorkDateTime;
  bool shouldLogPrepareCreate = false;

  // `call` runs only when the fetch succeeds, maybe after its scene has gone: it captures values and Refs.
  void UpdateNetWorkDateTime(Action call = {});
  // True once per network day, on a day later than the last recorded one, which it records. Starts the week again
  // after a missed day.
  bool ShouldShowDaliyLottery();
  bool IsAllModelPassed() const;

 private:
  void WhenCreated() override { UpdateNetWorkDateTime(); }
};

}  // namespace Lexivo
