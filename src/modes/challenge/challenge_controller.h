#pragma once

#include "engine/ui/label.h"
#include "game/scene/base_controller.h"

namespace Lexivo {

class ChallengeOperation;

// The lower half of the scene. It holds both stages and hands the hint and delete buttons to the one being played.
class ChallengeBottomContent : public Component {
 public:
  void OnHintClick();
  void OnDeleteClick();
  // Moves up to make room for the banner, or back down.
  void ChangeLayoutBanner(bool show);

  float bottomMarginProportion = 0.513f;  // Of the height that the template gives the area.
  Ref<ChallengeOperation> picOperation;
  Ref<ChallengeOperation> quizOperation;

 private:
  void WhenStarted() override;
  ChallengeOperation* ActiveStage() const;
};

// The scene of one challenge: its picture stage, its verse stage, then the reward.
class ChallengeController : public BaseController {
 public:
  static ChallengeController* GetInstance() { return InstanceAs<ChallengeController>(); }

  bool hasAd() const { return hasAd_; }
  void setHasAd(bool hasAd);
  bool isGameComplete() const { return isGameComplete_; }

  // The verse stage is solved: the win dialog opens `delay` seconds later.
  void DoComplete(float delay);
  // Asks whether to leave. Ignored once the challenge is solved, when leaving would forfeit it.
  void CloseClick(bool isKeyDown);
  void willLeaveThisScene() {}
  void DestroyAd();

  Ref<Node> adEmptyObject;  // Shows while a banner does.
  Ref<Label> chapterText;
  Ref<ChallengeBottomContent> bottomContent;

 private:
  void DoAwake() override;
  void WhenStarted() override;
  void EachFrame() override;
  void WhenPaused(bool paused) override;
  void WhenDestroyed() override;

  bool hasAd_ = false;
  bool isGameComplete_ = false;
  bool hideBannerByPause_ = false;
};

}  // namespace Lexivo
