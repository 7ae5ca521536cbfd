/*
 * Builds the product list for one store from the packaged catalogue, and converts enumerators to
 * and from their names. The JSON is read into CatalogEntry records through the ReadFields
 * overloads, and ProductOf then picks the id for the store. The name tables serve both directions,
 * by index and by search.
 */
#include "services/store/product.h"

#include <algorithm>
#include <array>

#include "engine/bridge/billing.h"
#include "engine/core/console.h"
#include "engine/storage/json.h"
#include "engine/storage/package.h"

namespace Lexivo {
namespace {

// Each in the order of its enumeration.
constexpr auto kTypeNames = std::to_array<std::string_view>({"Consumable", "NonConsumable", "Subscription"});
constexpr auto kInitializationFailureNames =
    std::to_array<std::string_view>({"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"});
constexpr auto kPurchaseFailureNames = std::to_array<std::string_view>(
    {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable", "SignatureInvalid", "UserCancelled",
     "PaymentDeclined", "DuplicateTransaction", "Unknown"});

// The position found becomes the enumerator, which holds only while the enumeration counts from 0
// without gaps. "Subscription" is at index 2 and gives ProductType::Subscription; a name not in
// the table gives `fallback`.
template <class Enum>
Enum Named(const auto& names, std::string_view name, Enum fallback) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? fallback : static_cast<Enum>(found - names.begin());
}

// A type of its own because its JSON keys are store names, not fixed fields, and so need their own
// ReadFields.
struct StoreIds {
  std::vector<std::pair<std::string, std::string>> byStore;
};

struct CatalogEntry {
  std::string id;
  std::string type;
  StoreIds storeIds;
};

void ReadFields(const engine::JsonReader& json, StoreIds& ids) {
  // The reference from emplace_back is filled at once, before the next one can move the elements.
  for (const std::string& store : json.Keys()) json.Read(store, ids.byStore.emplace_back(store, "").second);
}

void ReadFields(const engine::JsonReader& json, CatalogEntry& entry) {
  json.Read("id", entry.id);
  json.Read("type", entry.type);
  json.Read("storeIds", entry.storeIds);
}

Product ProductOf(const CatalogEntry& entry, std::string_view storeName) {
  // The common id stands in as the store id until an entry for this store replaces it. With id
  // "coins" and storeIds {"A": "coins.a"}, store A gets "coins.a" and any other store "coins". An
  // unknown type counts as Consumable.
  Product product{entry.id, entry.id, Named(kTypeNames, entry.type, ProductType::Consumable)};
  for (const auto& [store, id] : entry.storeIds.byStore) {
    if (store == storeName) product.storeSpecificId = id;
  }
  return product;
}

}  // namespace

std::string_view NameOf(InitializationFailureReason reason) {
  // A value outside the enumeration makes at() throw std::out_of_range.
  return kInitializationFailureNames.at(static_cast<size_t>(reason));
}

std::string_view NameOf(PurchaseFailureReason reason) { return kPurchaseFailureNames.at(static_cast<size_t>(reason)); }

InitializationFailureReason InitializationFailureNamed(std::string_view name) {
  return Named(kInitializationFailureNames, name, InitializationFailureReason::PurchasingUnavailable);
}

PurchaseFailureReason PurchaseFailureNamed(std::string_view name) {
  return Named(kPurchaseFailureNames, name, PurchaseFailureReason::Unknown);
}

std::vector<Product> LoadDefaultCatalog(std::string_view storeName) {
  std::vector<CatalogEntry> entries;
  // A missing file is read as empty text, so it ends like an empty list: an error is logged and
  // the caller gets no products.
  engine::JsonReader::Parse(engine::Package::Read(engine::Billing::kCatalogFile).value_or(""),
                            [&](const engine::JsonReader& json) { json.Read("products", entries); });
  if (entries.empty()) engine::Console::Error("The product catalogue is missing or lists nothing");
  std::vector<Product> products;
  for (const CatalogEntry& entry : entries) products.push_back(ProductOf(entry, storeName));
  return products;
}

}  // namespace Lexivo
