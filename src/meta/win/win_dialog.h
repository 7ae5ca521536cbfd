#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/dialog/dialog.h"
#include "meta/wheels/turn_tables.h"
#include "meta/win/win_dialog_level_item.h"

namespace Lexivo {

// Ends a main level: moves the player on, offers the wheel or the chapter's gift, and loads what comes next.
class WinDialog : public Dialog {
 public:
  void ShowPass();
  // Moves on the level being played and, from the frontier, the frontier.
  void CheckUnlock();
  // The offer of the wheel.
  void LevelPass();
  void TurntableRun();
  void OnTurntableFinish(WinTurnTable::LotteryType lotteryType);
  // What is in the chapter's gift.
  void ChapterPass_A();

  // Leaves for the next scene after `delay` seconds. Only the first call counts.
  void Continue(bool isChapterPass, float delay);
  void WaitClose();
  void WaitDoAction(Action call, float seconds) { After(seconds, std::move(call)); }
  void Cancel() override;

  // The headline: the picture's parent.
  Ref<Image> titleImage;
  Ref<Label> titleText;
  Sprite levelSprite;
  Sprite sectionSprite;

  // The progress block, the row's grandparent, shows on the frontier; replayPanel elsewhere.
  Ref<Label> sectionTitle;
  Ref<Node> sectionLevelPanel;
  Template<WinDialogLevelItem> winDialogLevelItemPrefab;
  Ref<Node> replayPanel;

  // Holds the wheel's offer and the gift, and makes way for the wheel and the reward.
  Ref<Node> choicePanel;
  Ref<Button> levelpassVideoButton_A;  // Its parent is the offer.
  Ref<Node> videoImageObject;
  Ref<Button> levelpassNoThanksButton_A;
  Ref<Button> tapButton_A;
  Ref<Node> giftEmptyObject;
  Ref<Node> giftRectTransform;
  Ref<Button> tapButton;

  Ref<Node> turntablePanel;
  Ref<WinTurnTable> turntable;

  Ref<Node> resultPanel;
  Ref<Label> resultCoinTest;
  Ref<Node> rectTransRubby;
  Ref<Button> resultVideoButton_A;
  Ref<Button> resultNoThanksButton_A;
  Ref<Button> resultContinueButton_A;

 private:
  void WhenStarted() override;

  Node& headline() const { return *titleImage->node().parent(); }
  Node& progressBlock() const { return *sectionLevelPanel->parent()->parent(); }
  void ShowProgress();
  void ClearChoices();
  void ShowResult(int coins);
  // Continue, as an action that may outlive the dialog.
  Action Continuation(bool isChapterPass, float delay);

  void ShowWheelOffer(bool offered);
  void OfferFreeSpin();
  void OfferSpinForVideo();

  void OfferGift();
  void OfferDoubleGift();
  void ShowDoubleOffer(bool offered);

  std::string chapterIndex_;  // From 1.
  int sectionLevelCount_ = 0;
  bool isLastLevel_ = false;  // The level just won was the frontier.
  bool isSectionPass_ = false;
  bool isWaitClosing_ = false;
  bool isVideoShow_ = false;
  std::vector<Ref<WinDialogLevelItem>> winDialogLevelItems_;
};

void BuildWinDialog(Node& root);

}  // namespace Lexivo
