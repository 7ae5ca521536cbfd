#pragma once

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
// A paid purchase stays unfinished with the store, over restarts too, until a dialog that sells its product has taken
// it and the preferences have reached the disk. A record of each delivery stays until the store no longer reports the
// transaction. So a purchase is neither lost nor delivered twice.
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

  PurchaseEvent onPurchaseSuccess;
  engine::Event<const Product&, PurchaseFailureReason> onPurchaseFailed;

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
  void DeliverWaiting();
  void FinishDelivered();
  void ForgetFinished();

  std::shared_ptr<engine::ActionQueue> storeAnswers_;
  std::vector<Product> products_;
  bool initialized_ = false;
  std::vector<Purchase> waiting_;       // Paid, and not yet taken by a dialog.
  std::vector<std::string> delivered_;  // Transactions taken, and not yet finished.
  std::set<std::string> reported_;      // What the store told of in this launch.
};

}  // namespace Lexivo
