#pragma once

#include <array>
#include <string>

#include "framework/prelude.h"

namespace Lexivo {

// The game's tuning values. Creating it also starts logging, analytics, crash reporting and the A/B client.
// "Section" numbers count chapters from 1 and "Level" numbers count all levels from 1, unless noted.
class GameConfig : public Component {
 public:
  bool debug = true;
  bool debugConfig = false;
  bool isDebugButtonOpen = false;

  int defaultCoins = 500;
  int coinInsufficient = 240;
  int firstRechargeLevelCleared = 23;
  int dailyLettoryShowLevel = 8;
  int challengeReward = 100;
  int challengeStartSection = 7;
  int quizStartSection = 5;
  int quizQuestionTime = 15;  // Seconds.
  int snakeStartSection = 9;
  int hintCost = 120;
  int deleteCost = 125;
  int showDailySection = 1;  // Counted from 0.
  int enableDailySection = 6;
  int dailyIntervalHour = 12;
  int dailyVideoReward = 100;
  int challengeRewardMin = 20;
  int challengeRewardMax = 50;
  int extraWorldReward = 50;
  int bonusRewardMin = 10;
  int bonusRewardMax = 30;
  int dailyRandomRewardMin = 300;
  int dailyRandomRewardMax = 500;
  int rewardVideoAmount = 50;
  int rewardVideoReduceByCount = 3;
  int rewardVideoReduceAmout = 25;
  bool isAdOpen = true;
  int bannerFirstShowLevel = 7;
  int interFirstShowLevel = 12;

  std::array<std::string, 4> notificationActions = {"New Daily Challenge", "New Daily Challenge", "Give us a hand",
                                                    "Title Try it now"};
  std::array<std::string, 4> notificationTexts = {
      "Only {0} people complete {1}", "You've got {0}. How many words can you spell?",
      "We're stuck on a level with {0}. As you're smarter, will you give us a hand?",
      "You've connected {1} words,  can you connect more words？try it now"};
  std::string allLevelPassNotiText = "A new Daily Challenge is ready for you! Accept it now!";

  // Drawn anew on every call, both bounds included.
  int bonusReward() const { return Random::Int(bonusRewardMin, bonusRewardMax + 1); }
  int dailyRandomReward() const { return Random::Int(dailyRandomRewardMin, dailyRandomRewardMax + 1); }
  static int GetComboReward(int comboCount);

  // What a rewarded video pays: rewardVideoAmount until it is set.
  int videoReward() const { return videoReward_ == -1 ? rewardVideoAmount : videoReward_; }
  void setVideoReward(int value) { videoReward_ = value; }

 private:
  void WhenCreated() override;

  int videoReward_ = -1;
};

}  // namespace Lexivo
