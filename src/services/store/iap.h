#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/action_queue.h"
#include "engine/scene/component.h"
#include "services/store/product.h"
#include "services/store/purchase_event.h"

namespace engine::Bridge {
class Value;
}

namespace Lexivo {

// The game's one purchase component. A dialog subscribes to both events while it is active, and buys by product id.
//
// A paid purchase stays unfinished with the store, over restarts too, until its goods are stored and the preferences
// have reached the disk: by the dialog that bought it, or, once that has gone or at a later launch, by
// onPurchaseUnclaimed. A record of each delivery stays until the store no longer reports the transaction. So a
// purchase is neither lost nor delivered twice.
class IAP : public engine::Component {
 public:
  IAP();
  IAP(const IAP&) = delete;

  void WhenCreated() override { InitializePurchasing(); }
  void EachFrame() override;

  void InitializePurchasing();
  // False when the store is not initialised; otherwise true, whether or not a purchase started.
  bool BuyProductID(const std::string& productId);
  // With its price, for a dialog to show. Null before the store is initialised and for an unknown id.
  const Product* FindProduct(const std::string& productId) const;

  // Each reaches only the dialog that bought the product, and only while it sells it.
  PurchaseEvent<const Product&> onPurchaseSuccess;
  PurchaseEvent<const Product&, PurchaseFailureReason> onPurchaseFailed;
  // Stores the goods of a purchase that no dialog takes, since its buyer has gone or it was made at an earlier launch,
  // and answers true; or answers false, and the purchase waits. Unset, it waits too.
  std::function<bool(const Product&)> onPurchaseUnclaimed;

 private:
  struct Purchase {
    Product product;
    std::string transactionId;
  };

  engine::Bridge::Value MakeStoreListener();
  void OnInitialized(const std::string& productsJson);
  void OnInitializeFailed(InitializationFailureReason reason);
  void ProcessPurchase(const Purchase& purchase);
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason);

  Product ProductInStore(const std::string& storeId) const;
  void StartPurchase(const Product& product);
  engine::Ref<const engine::Object> BuyerOf(const std::string& productId) const;
  bool HandOver(const Product& product);
  void DeliverWaiting();
  void FinishDelivered();
  void ForgetFinished();

  std::shared_ptr<engine::ActionQueue> storeAnswers_;
  std::vector<Product> products_;
  bool initialized_ = false;
  std::map<std::string, engine::Ref<const engine::Object>> buyers_;  // By product id: who is buying it now.
  std::vector<Purchase> waiting_;                                    // Paid, and not yet delivered.
  std::vector<std::string> delivered_;                               // Delivered, and not yet finished.
  std::set<std::string> reported_;                                   // What the store told of in this launch.
};

}  // namespace Lexivo
