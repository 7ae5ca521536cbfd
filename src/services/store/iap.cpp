#include "services/store/iap.h"

#include <algorithm>

#include "engine/bridge/billing.h"
#include "engine/bridge/bridge.h"
#include "engine/core/action_queue.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "framework/prelude.h"

namespace Lexivo {
namespace {

// A product as the store offers it.
struct Offer {
  std::string id;
  std::string title;
  std::string price;
};

void ReadFields(const JsonReader& json, Offer& offer) {
  json.Read("id", offer.id);
  json.Read("title", offer.title);
  json.Read("price", offer.price);
}

// Saved together with the goods, and kept while the store reports the transaction: it tells a later launch that the
// transaction only needs finishing, after a kill or a finishing that failed.
constexpr std::string_view kDeliveredPrefix = "IAP_DELIVERED_";
std::string DeliveredKey(std::string_view transactionId) { return std::string(kDeliveredPrefix).append(transactionId); }

}  // namespace

IAP::IAP() : storeAnswers_(std::make_shared<engine::ActionQueue>()) {}

void IAP::EachFrame() {
  storeAnswers_->Drain();
  FinishDelivered();
  DeliverWaiting();
}

void IAP::InitializePurchasing() {
  if (initialized_) return;
  Bridge::CallStatic(Billing::kClass, "setTestStoreMode", "StandardUser");
  products_ = LoadDefaultCatalog(Bridge::CallStatic(Billing::kClass, "getStoreName").AsString());
  Bridge::List storeIds;
  for (const Product& product : products_) storeIds.emplace_back(product.storeSpecificId);
  Bridge::CallStatic(Billing::kClass, "initialize", Bridge::Value::Array(storeIds), MakeStoreListener());
}

bool IAP::BuyProductID(const std::string& productId) {
  Console::Info("IAP Buy ProductID: {}", productId);
  if (!initialized_) {
    Console::Info("IAP Should init first!");
    return false;
  }
  std::string collection;
  for (const Product& product : products_) collection += (collection.empty() ? "" : ", ") + product.id;
  Console::Info("IAP productCollection:[{}]", collection);
  if (const Product* product = FindProduct(productId); product && product->availableToPurchase) {
    Console::Info("IAP Purchasing product asychronously: '{}'", product->id);
    StartPurchase(*product);
  } else {
    Console::Info(
        "IAP BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  return true;
}

// The dialog that sells the product now is the one that hears how the purchase went.
void IAP::StartPurchase(const Product& product) {
  buyers_[product.id] = onPurchaseSuccess.SellerOf(product.id);
  Bridge::CallStatic(Billing::kClass, "purchase", product.storeSpecificId);
}

const Product* IAP::FindProduct(const std::string& productId) const {
  const auto product = std::ranges::find(products_, productId, &Product::id);
  return initialized_ && product != products_.end() ? &*product : nullptr;
}

Bridge::Value IAP::MakeStoreListener() {
  // Only this component drains the queue, so the handlers may capture it.
  const auto queued = [queue = std::weak_ptr(storeAnswers_)](auto handle) {
    return [queue, handle](const Bridge::Args& args) {
      if (const auto answers = queue.lock()) answers->Add([=] { handle(args[0].AsString(), args[1].AsString()); });
    };
  };
  using Text = const std::string&;
  const auto initialized = [this](Text products, Text) { OnInitialized(products); };
  const auto unavailable = [this](Text reason, Text) { OnInitializeFailed(InitializationFailureNamed(reason)); };
  const auto purchased = [this](Text id, Text transaction) { ProcessPurchase({ProductInStore(id), transaction}); };
  const auto failed = [this](Text id, Text reason) {
    OnPurchaseFailed(ProductInStore(id), PurchaseFailureNamed(reason));
  };
  return Bridge::MakeProxy(Billing::kListenerInterface, {{"onInitialized", queued(initialized)},
                                                         {"onInitializeFailed", queued(unavailable)},
                                                         {"onPurchased", queued(purchased)},
                                                         {"onPurchaseFailed", queued(failed)}});
}

void IAP::OnInitialized(const std::string& productsJson) {
  Console::Info("IAP OnInitialized: PASS");
  for (const Offer& offer : ParseRecord<std::vector<Offer>>(productsJson).value_or(std::vector<Offer>())) {
    const auto product = std::ranges::find(products_, offer.id, &Product::storeSpecificId);
    if (product == products_.end()) continue;
    product->availableToPurchase = true;
    product->localizedTitle = offer.title;
    product->localizedPriceString = offer.price;
  }
  initialized_ = true;
  ForgetFinished();
}

void IAP::OnInitializeFailed(InitializationFailureReason reason) {
  Console::Info("IAP OnInitializeFailed InitializationFailureReason:{}", NameOf(reason));
}

void IAP::ProcessPurchase(const Purchase& purchase) {
  Console::Info("IAP ProcessPurchase: PASS. Product: '{}'", purchase.product.id);
  // Once a launch is enough: until it is finished, the transaction is in hand.
  if (!reported_.insert(purchase.transactionId).second) return;
  if (Prefs::HasKey(DeliveredKey(purchase.transactionId))) {
    delivered_.push_back(purchase.transactionId);
  } else {
    waiting_.push_back(purchase);
  }
}

void IAP::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  if (const auto handler = onPurchaseFailed.HandlerOf(BuyerOf(product.id), product.id)) handler(product, reason);
  Console::Info("IAP OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId,
                NameOf(reason));
}

Product IAP::ProductInStore(const std::string& storeId) const {
  const auto product = std::ranges::find(products_, storeId, &Product::storeSpecificId);
  return product == products_.end() ? Product{storeId, storeId} : *product;
}

engine::Ref<const engine::Object> IAP::BuyerOf(const std::string& productId) const {
  const auto buyer = buyers_.find(productId);
  return buyer == buyers_.end() ? nullptr : buyer->second;
}

// To the dialog that bought it while that still sells it, and to no other, which might close on it. Else to whatever
// stores goods without a dialog, if it can now.
bool IAP::HandOver(const Product& product) {
  if (const auto buyer = onPurchaseSuccess.HandlerOf(BuyerOf(product.id), product.id)) {
    buyers_.erase(product.id);
    buyer(product);
    return true;
  }
  return onPurchaseUnclaimed && onPurchaseUnclaimed(product);
}

// One a frame, since a dialog may close on taking one. A purchase leaves the queue while it is handed over, so that a
// handler that throws has the next launch deliver it, not every frame. It goes as the store now describes its product:
// at a launch the store tells of a purchase before it names the prices.
void IAP::DeliverWaiting() {
  for (std::size_t next = 0; next < waiting_.size(); ++next) {
    const Purchase purchase = waiting_[next];
    waiting_.erase(waiting_.begin() + next);
    if (HandOver(ProductInStore(purchase.product.storeSpecificId))) {
      Prefs::SetInt(DeliveredKey(purchase.transactionId), 1);
      delivered_.push_back(purchase.transactionId);
      return;
    }
    waiting_.insert(waiting_.begin() + next, purchase);
  }
}

void IAP::FinishDelivered() {
  const auto isSaved = [](const std::string& transactionId) { return Prefs::IsSaved(DeliveredKey(transactionId)); };
  if (!std::ranges::all_of(delivered_, isSaved)) return;
  for (const std::string& transactionId : std::exchange(delivered_, {}))
    Bridge::CallStatic(Billing::kClass, "finishTransaction", transactionId);
}

// The store tells of its unfinished transactions before it is ready, so the record of any other has done its work.
void IAP::ForgetFinished() {
  std::vector<std::string> finished;
  const Prefs::Values& values = Prefs::All();
  for (auto key = values.lower_bound(kDeliveredPrefix); key != values.end(); ++key) {
    if (!key->first.starts_with(kDeliveredPrefix)) break;
    if (!reported_.contains(key->first.substr(kDeliveredPrefix.size()))) finished.push_back(key->first);
  }
  for (const std::string& key : finished) Prefs::Delete(key);
}

}  // namespace Lexivo
