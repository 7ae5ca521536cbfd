#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/dialog/dialog.h"
#include "meta/shop/purchases.h"
#include "meta/wheels/turn_tables.h"
#include "services/store/product.h"

namespace Lexivo {

// The wheel within a level: the player stops it and claims a hint, coins or an offer.
class TurnTableDialog : public Dialog {
 public:
  static constexpr char kOfferId[] = "special_offer_usd_0_99";

  void OnTurnTableFinish(GameTurnTable::LotteryType lotteryType);
  // Each shows its result.
  void Hint();
  void HintVideo();
  void Recharge();
  void LotteryCoin();

  void PurchaseSuccess(const Product& product);
  void PurchaseFailed(const Product& product, PurchaseFailureReason failureReason);
  // What a sale of the offer tells the records, whether or not a wheel still shows to take it.
  static void ReportSale(const Product& product);
  void OnNetErrorRetry();
  void OnNetErrorClose() { Close(); }
  // Closes and pays a coin prize that has not been claimed.
  void CloseInLotteryCoinPlane();

  // While it spins.
  Ref<Node> topPanel;
  Ref<Button> exitButton;
  Ref<Node> turnTablePanel;
  Ref<GameTurnTable> turnTable;
  Ref<Button> tapButton;
  Ref<Label> tapText;

  // A prize of coins.
  Ref<Node> rewardPanel;
  Ref<Label> textCoinCount;
  Ref<Label> textRateCoin;
  Ref<Node> coinFlyStart;
  Ref<Button> rewardVideoButton;
  Ref<Button> rewardTapButton;
  Ref<Button> rewardExitButton;

  // Any other prize.
  Ref<Node> resultPanel;
  Ref<Node> hintVideoPanel;
  Ref<Node> hintPanel;
  Ref<Node> rechargePanel;
  Ref<Button> claimButton;
  Ref<Label> claimText;
  Ref<Node> resultVideoHint;  // This and the next are marks on the claim button.
  Ref<Node> resultRecharge;
  Ref<Button> resultExitButton;

  // While the store is at work.
  Ref<Node> mask;
  Ref<Node> waitingPanel;

  int rechargeCoinCount = Purchases::GoodsOf(kOfferId)->coins;

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void WhenDeactivated() override;

  void OnTap();
  void Leave();
  void SetTappable(bool tappable);
  void ShowInPlaceOfWheel(Node& panel);
  void ShowResult(Node& panel, Action claim);
  void ClaimHint();
  void ClaimHintVideo();
  void ClaimRecharge();
  void OfferMultiplier(GameTurnTable::CoinPrize prize);

  GameTurnTable::LotteryType lotteryType_ = GameTurnTable::LotteryType::Null;
  bool coinsClaimed_ = false;
};

void BuildTurnTableDialog(Node& root);

}  // namespace Lexivo
