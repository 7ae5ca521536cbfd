/*
 * Sells the one-time offer by switching between two panels, the offer and the wait for the store.
 * A tap on buy shows the wait and starts the purchase, whose outcome comes back through the
 * store's events for this product. Success delivers the goods and closes, failure brings the offer
 * back.
 */
#include "meta/shop/first_recharge_dialog.h"

#include "game/managers.h"
#include "meta/shop/purchases.h"
#include "services/store/iap.h"

namespace Lexivo {

void FirstRechargeDialog::WhenActivated() {
  Dialog::WhenActivated();
  // The dialog may have been left during a wait, so each activation starts from the offer.
  ShowWaiting(false);
  Purchases::ShowPrice(*priceText, kProductId);
  IAP& iap = *GameManager::iap;
  iap.onPurchaseSuccess.Subscribe(*this, {kProductId}, std::bind_front(&FirstRechargeDialog::PurchaseSuccess, this));
  iap.onPurchaseFailed.Subscribe(*this, {kProductId}, std::bind_front(&FirstRechargeDialog::PurchaseFailed, this));
}

void FirstRechargeDialog::WhenStarted() {
  closeButton->onClick.Subscribe(*this, [this] { Close(); });
  buyButton->onClick.Subscribe(*this, [this] {
    ShowWaiting(true);
    BuyItem();
  });
}

void FirstRechargeDialog::WhenDeactivated() { Purchases::StopListening(*this); }

void FirstRechargeDialog::ShowWaiting(bool waiting) {
  content->setActive(!waiting);
  waitingPanel->setActive(waiting);
}

void FirstRechargeDialog::BuyItem() {
  // Once the purchase has begun there is nothing more to do here. If it could not begin, the
  // player is asked whether to retry.
  if (!CanClose() || Purchases::Begin(kProductId)) return;
  Purchases::OfferRetry(
      *this, [this] { OnNetErrorRetry(); }, [this] { OnNetErrorClose(); });
}

void FirstRechargeDialog::OnNetErrorRetry() {
  After(Purchases::kRetryDelay, [this] { BuyItem(); });
}

void FirstRechargeDialog::PurchaseSuccess(const Product& product) {
  Purchases::Deliver(product.id);
  Close();
}

void FirstRechargeDialog::PurchaseFailed(const Product&, PurchaseFailureReason) { ShowWaiting(false); }

}  // namespace Lexivo
