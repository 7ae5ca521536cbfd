#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/dialog/dialog.h"
#include "services/store/product.h"

namespace Lexivo {

// Sells coin packs for real money.
class ShopDialog : public Dialog {
 public:
  void OnBuyProduct(int index);
  void FromRemoveADSDialog() { isFromRemoveADSDialog_ = true; }
  void PurchaseSuccess(const Product& product);
  void PurchaseFailed(const Product& product, PurchaseFailureReason reason);
  void Cancel() override;
  // What a sale of one of its packs tells the records, whether or not a shop still shows to take it.
  static void ReportSale(const Product& product, bool fromRemoveAdsOffer);

  // One entry a pack in each. What a pack buys is Purchases::GoodsOf its id.
  std::vector<std::string> productIDs;
  std::vector<int> productCoins;
  std::vector<Ref<Label>> coinTexts;
  std::vector<Ref<Label>> priceTexts;

 private:
  void WhenActivated() override;
  void WhenDeactivated() override;

  bool isBuyAnyThing_ = false;
  bool isFromRemoveADSDialog_ = false;
};

void BuildShopDialog(Node& root);

}  // namespace Lexivo
