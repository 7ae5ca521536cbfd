#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/dialog/dialog.h"
#include "meta/shop/purchases.h"
#include "services/store/product.h"

namespace Lexivo {

// The one-time offer: coins and no ads at a low price.
class FirstRechargeDialog : public Dialog {
 public:
  static constexpr char kProductId[] = "one_time_offer_usd_1_99";

  void BuyItem();
  void PurchaseSuccess(const Product& product);
  void PurchaseFailed(const Product& product, PurchaseFailureReason reason);
  void OnNetErrorRetry();
  void OnNetErrorClose() { Close(); }

  Ref<Node> content;
  Ref<Button> closeButton;  // Outside both panels, so that the wait can be left too.
  Ref<Button> buyButton;
  Ref<Label> priceText;
  Ref<Node> waitingPanel;
  int rechargeRubbyCount = Purchases::GoodsOf(kProductId)->coins;

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void WhenDeactivated() override;
  void ShowWaiting(bool waiting);
};

void BuildFirstRechargeDialog(Node& root);

}  // namespace Lexivo
