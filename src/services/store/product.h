#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lexivo {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// Analytics labels rely on the numbers.
enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

std::string_view NameOf(InitializationFailureReason reason);
std::string_view NameOf(PurchaseFailureReason reason);
// A name that is not known gives PurchasingUnavailable and Unknown respectively.
InitializationFailureReason InitializationFailureNamed(std::string_view name);
PurchaseFailureReason PurchaseFailureNamed(std::string_view name);

struct Product {
  std::string id;
  std::string storeSpecificId;  // What the store knows it by.
  ProductType type = ProductType::Consumable;
  // These three come from the store.
  bool availableToPurchase = false;
  std::string localizedTitle;
  std::string localizedPriceString;
};

// The products that ship with the game, in catalogue order, under their ids in the store of this name.
std::vector<Product> LoadDefaultCatalog(std::string_view storeName);

}  // namespace Lexivo
