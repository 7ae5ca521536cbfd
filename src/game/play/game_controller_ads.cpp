// The level's banner, interstitial and free-coins button.

#include "game/managers.h"
#include "game/play/game_controller.h"
#include "game/play/level_pass_time.h"
#include "game/wheel/letter_content.h"
#include "meta/coins/gift_button.h"
#include "services/ads/ad_placement.h"

namespace Lexivo {
namespace {

// Registers the placement's analytics, and has it disposed of after the handlers that it has by now.
void ShowOnce(AdPlacement& placement, const std::string& category) {
  placement.RegisterLogEvent(category).AddLogEvent(ADLogEventType::Start, "a1_ad_call");
  placement.OnADCloseEvent.Subscribe([&placement](const std::string&) { placement.Dispose(); });
  placement.ShowAd();
}

// The day's first and fifth interstitials are followed by the offer to remove them. While a dialog is in its way the
// count stays, so that the offer comes after the next one.
void CountInterstitial() {
  PlayerData& player = *GameManager::playerData;
  const int before = player.interstitialAdCount();
  player.setInterstitialAdCount(before + 1);
  if (before != 0 && before != 4) return;
  if (GameManager::gameDialog->IsDialogShowing()) {
    player.setInterstitialAdCount(player.interstitialAdCount() - 1);
  } else {
    GameManager::gameDialog->Open("RemoveADSDialog");
  }
}

}  // namespace

void GameController::setIsBannerShowed(bool showed) {
  if (!isLive()) return;
  letterContent->setHasAd(showed);
  bannerView->setActive(showed);
  isBannerShowed_ = showed;
}

void GameController::CheckShowBanner() {
  if (GameManager::playerData->LevelClearedIndex() + 1 < GameManager::gameConfig->bannerFirstShowLevel) return;
  const auto banner = BannerPlacement::Create(GameAdID::BannerID);
  banner->OnADShowEvent.Subscribe(*this, [this](const std::string&) { setIsBannerShowed(true); });
  banner->OnADCloseEvent.Subscribe(*this, [this](const std::string&) { setIsBannerShowed(false); });
  ShowOnce(*banner, "ad_game_page_banner");
}

void GameController::showLevelPassAd() {
  const auto ad = InterstitialPlacement::Create(GameAdID::InterstitalLevelPassID);
  ad->OnADShowEvent.Subscribe([](const std::string&) { LevelPassTime::instance().TimingPause(); });
  ad->OnADCloseEvent.Subscribe([](const std::string&) {
    LevelPassTime::instance().TimingStart();
    CountInterstitial();
  });
  ShowOnce(*ad, "ad_level_pass_interstitial");
}

void GameController::UpdateGift() {
  if (!isGameComplete) giftButton->setIsShowing(RewardPlacement::IsCanShowAD(GameAdID::RewardGameID, "game_button"));
}

void GameController::DestroyAd() {
  GameAdManager::RemoveNotify(GameAdID::RewardGameID);
  GameAdManager::RemoveNotify(GameAdID::BannerID);
  GameAdManager::CloseBannerAd(GameAdID::BannerID);
}

}  // namespace Lexivo
