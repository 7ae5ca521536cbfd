#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/dialog/dialog.h"

namespace Lexivo {

// One day of the calendar.
class DailyRewardItem : public Component {
 public:
  void setDay(const std::string& day) { dayText->setText(day); }
  void setRewardSprite(const std::string& sprite) { rewardImage->setSprite(sprite); }
  int reward() const { return reward_; }
  void setReward(int coins);
  void setPassed(bool passed);

  std::string defaultSprite, passSprite;
  Ref<Image> image;
  Ref<Label> dayText;
  Ref<Image> rewardImage;
  Ref<Label> rewardText;  // Empty on a day whose reward is a surprise.
  Ref<Node> passMark;

 private:
  int reward_ = 0;
};

enum class DailyDialogStatus { WIN, WAIT, START, ALLPASS };

// The daily puzzle's calendar: it pays for a won puzzle, and waits for the next day's.
class DailyDialog : public Dialog {
 public:
  void setStatus(DailyDialogStatus status);
  // Pays today's cell and moves on to the next puzzle.
  void DoWin();
  void DoWait();
  void DoStart() { SwitchTo(*startPanel); }
  void DoAllPass() { SwitchTo(*allPassPanel); }

  void OnVideoClick();
  void OnHomeClick() { LeaveFor("Home"); }
  void OnStartClick();
  void OnContinueClick();
  void Cancel() override;

  Ref<Node> fitContent;
  Ref<Node> waitPanel, startPanel, winPanel, allPassPanel;
  Ref<Node> videoMenuPanel, continuePanel;
  Ref<Label> winRewardText;
  std::vector<std::string> rewardSprites;
  std::vector<int> rewardCounts;  // The days beyond these pay a random amount.
  std::vector<Ref<DailyRewardItem>> rewardItems;

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  int TodaysCell() const;
  void MarkPassed(int cells);
  void OfferVideo(bool offer);
  void SwitchTo(Node& panel);
  void LeaveFor(const std::string& scene);
  Routine WaitForTomorrow();
};

void BuildDailyDialog(Node& root);

}  // namespace Lexivo
