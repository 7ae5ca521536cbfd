/*
 * Keeps the jar in step with the stored count of extra words. EachFrame either hides the jar or
 * passes the count as a fraction to setProgress, which turns it into a star index; SetIndex then
 * animates just the stars that changed. OnExtraWordAdd adds the bounce and brings a hidden jar
 * back.
 */
#include "game/extra_words/extra_bottle.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "game/extra_words/extra_word_data_mngr.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "services/analytics/analytics_util.h"

namespace Lexivo {
namespace {

constexpr float kStarInterval = 0.2f;
constexpr float kStarSeconds = 0.5f;

const ExtraWordDataMngr& Store() { return GameManager::playerData->GetExtraWordDataMngr(); }

void OpenDialog() {
  if (const GameController* game = GameController::GetInstance(); game && game->isGameComplete) return;
  AnalyticsUtil::LogEvent("scr_game", "click_button_extra_word", "");
  GameManager::gameDialog->Open("ExtraDialog");
}

}  // namespace

void ExtraBottle::WhenCreated() {
  Node& holder = *node().parent();
  Animate(*this, holder).MoveAnchored({0, holder.anchoredPosition().y}, 1);
  node().Get<Button>()->onClick.Subscribe(OpenDialog);
  if (!isCanShow()) HideBottle();
}

bool ExtraBottle::isCanShow() { return GameManager::playerData->IsLast() && Store().hasExtraFirst(); }

void ExtraBottle::EachFrame() { isCanShow() ? OnBottoleShowed() : HideBottle(); }

void ExtraBottle::OnBottoleShowed() {
  setProgress(static_cast<float>(Store().GetProgress()) / static_cast<float>(Store().GetTarget()));
}

void ExtraBottle::setProgress(float fraction) {
  const int lit = static_cast<int>(std::clamp(fraction, 0.f, 1.f) * static_cast<float>(progressImages.size()));
  // Any progress lights a star: 1 of 10 gives 0.1 * 5 = 0.5, cut to 0, which max raises to 1, so
  // the index is 0. With 3 of 5 the index is 2.
  SetIndex(std::max(lit, Store().GetProgress() > 0 ? 1 : 0) - 1);
}

void ExtraBottle::SetIndex(int index) {
  // setProgress comes here every frame, so an unchanged index must not restart the fades.
  if (index == index_) return;
  // From -1 to 2, stars 0, 1 and 2 appear after 0, 0.2 and 0.4 seconds; falling, the last star
  // goes first.
  for (float delay = 0; index_ != index; delay += kStarInterval) {
    const bool rising = index > index_;
    ChangeStar(*progressImages.at(rising ? ++index_ : index_--), rising, delay);
  }
  ShowFull(index + 1 == std::ssize(progressImages));
}

void ExtraBottle::ShowFull(bool full) {
  effect->node().setActive(full);
  bottleImage->setSprite(full ? materialLight : materialNormal);
  if (full && !pulse_.IsActive()) pulse_ = Animate(*this, effect).Tint(lightColor, 0.5f).Loops(kForever, Loop::Yoyo);
}

void ExtraBottle::ChangeStar(Image& star, bool show, float delay) {
  KillTweens(star.node());
  const float to = show ? 1 : 0;
  Animate(*this, star).Fade(to, kStarSeconds).Delay(delay);
  Animate(*this, star).Scale(to, kStarSeconds).Delay(delay);
}

void ExtraBottle::OnExtraWordAdd() {
  // The new tween starts from the present scale, so one cut short would leave the jar at the wrong
  // size.
  bounce_.Complete();
  // A second word may have been counted while the very first was still flying.
  if (Store().GetProgress() == 1 || !node().active()) {
    ShowBottle();
    bounce_ = Animate(*this).Scale(0, 0.8f).From().Ease(Ease::OutBack);
  } else {
    bounce_ = Animate(*this).Scale(1.1f, 0.25f).Loops(2, Loop::Yoyo);
  }
}

}  // namespace Lexivo
