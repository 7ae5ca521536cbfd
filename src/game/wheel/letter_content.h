#pragma once

#include "game/wheel/letter_wheel.h"

namespace Lexivo {

class GuideDialog;
struct LevelBean;

// The main game's wheel: it makes room for the banner and teaches the first three levels.
class LetterContent : public LetterWheel {
 public:
  const LevelBean* levelBean() const { return levelItem_; }
  // Builds the wheel.
  void setLevelBean(const LevelBean* level);
  bool hasAd() const { return hasAd_; }
  void setHasAd(bool hasAd);

  void Shuffle() override;
  // Shrinks the tiles away for a won level, and otherwise removes them at once.
  void DestroyBlocks(bool isGameComplete);

  // Starts whichever tutorial the player's frontier calls for; the hand sets off after `delay` seconds.
  void ShowGuide(float delay);
  void StopGuide();
  void KeyButtonClick();
  // Plots the hand's way for each tutorial word, over the tiles as they now stand.
  void InitGuidePath();

  Ref<LineRenderer> guideLineRenderer;

 private:
  bool IsLevelComplete() const override;
  bool CheckWord(const std::string& word) override;
  void WhenGestureBegins() override { StopGuide(); }
  void WhenTileTouched() override { KeyButtonClick(); }
  void WhenGestureEnds() override;
  void WhenShuffled() override;

  void ShowFirstLevelGuide(float delay);
  void ShowLevel1_2Guide();
  Routine RunLevel1_2Guide();
  Routine StartShowGuide(float delay, float secondsPerStroke, Action onComplete);
  void HideHand();

  const LevelBean* levelItem_ = nullptr;
  bool hasAd_ = false;
  Ref<GuideDialog> guideDialog_;
  std::vector<std::vector<Vec3>> guidePaths_;
  std::vector<std::string> guideWords_;
  Tween guideTweener_;
  Job showGuideCoroutine_;
  bool isKeyButtonClick_ = false;
  bool isLevel1_2GuideWaiting_ = false;
  bool isLevel1_2GuideFirst_ = true;
  bool is1_3Guided_ = false;
};

}  // namespace Lexivo
