#pragma once

#include "engine/ui/toggle.h"
#include "game/dialog/dialog.h"
#include "meta/debug/slider_plus.h"

namespace Lexivo {

// For testers: writes the player's stored values directly. Its sliders count positions from 1.
class DebugDialog : public Dialog {
 public:
  void OnCrossyChange(int value);

  Ref<Toggle> toggleBuyAnyItem, toggleRemoveADS, toggleShowDaily, toggleShowHomeDaily, toggleShowFirstRecharge;
  Ref<Button> buttonClearBoxProgerss, buttonClearChallengeHints, buttonClearDailyTime;
  Ref<SliderPlusCoin> sliderCoin;
  Ref<SliderPlus> sliderInterstitial, sliderReward, sliderSection, sliderLevel, sliderQuiz, sliderSnake,
      sliderChallenge;
  // These control nothing, so the template leaves them out.
  Ref<Toggle> toggleABBibleDialog, toggleABDailyPuzzle, toggleABSnake, toggleABLevelPass;
  Ref<SliderPlus> sliderCrossy;

 private:
  void WhenStarted() override;
  void SetUpToggles();
  void SetUpButtons();
  void SetUpSliders();
  void SetUpLevelSlider(int level);
  void OnSectionChange(int value);
};

void BuildDebugDialog(Node& root);

}  // namespace Lexivo
