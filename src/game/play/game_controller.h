#pragma once

#include "engine/ui/label.h"
#include "game/scene/base_controller.h"

namespace Lexivo {

class Combo;
class GiftButton;
class LetterContent;
class WordContent;
struct LevelBean;

// Runs the "Game" scene, in which one main level is played.
class GameController : public BaseController {
 public:
  // Null in any other scene.
  static GameController* GetInstance() { return InstanceAs<GameController>(); }

  // The last word has been found. The ending comes `delay` seconds later than usual.
  void GameComplete(float delay);
  // The same for a level that was already won when it was opened: nothing is reported again.
  void ResumeEnding();
  // Opens the level-complete dialog after `delay` seconds.
  void DoWin(float delay);
  // Whether this level's letters uncover any hidden letter of the chapter's verse.
  bool FillinBible() const;

  Combo& CreateCombo(int comboCount, Action onComplete = {});
  void HideEvaluate();
  void PrepareLeaveGameScene();
  void DestroyWords();

  bool isBannerShowed() const { return isBannerShowed_; }
  void setIsBannerShowed(bool showed);
  void CheckShowBanner();
  void showLevelPassAd();
  void UpdateGift();
  void DestroyAd();

  // Greets the player, with at most one dialog or ad, once the level is laid out.
  void Init();

  Ref<Node> topTransform;
  Ref<Node> bottomTransform;
  Ref<WordContent> wordContent;
  Ref<LetterContent> letterContent;
  Ref<Label> levelText;
  Ref<Node> bannerView;
  Ref<GiftButton> giftButton;
  Ref<Node> dynamicParent;
  Template<Combo> comboPrefab;
  Ref<Node> evaluateObj;
  const LevelBean* levelBean = nullptr;
  bool isGameComplete = false;

 private:
  void DoAwake() override;
  void EachFrame() override;
  void WhenPaused(bool paused) override;
  void WhenDestroyed() override;

  Routine LeaveForChapterList();
  void StartLevel();
  void Greet();
  void EndLevel(float delay);
  bool TakesVerseRoute() const;
  void OpenEnding(const char* dialog, float delay);
  void ReportWin() const;

  bool isBannerShowed_ = false;
};

// Slides a level's two halves in from above and below over a second, then runs `onArrived`.
void SlideHalvesIn(Component& owner, Node& top, Node& bottom, Action onArrived);

}  // namespace Lexivo
