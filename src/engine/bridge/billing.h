#pragma once

#include <string_view>

// The phone's purchase service, as bridge calls. The game's side is src/services/store; a host defines kClass.
//
// Static methods of kClass, all called on the main thread:
//   setTestStoreMode(String mode)     "StandardUser": the test store asks with a plain Buy or Cancel dialog.
//   getStoreName() -> String          Picks a product's store-specific id.
//   initialize(String[] storeIds, Listener listener)
//                                     Answered by onInitialized or onInitializeFailed. Before onInitialized comes one
//                                     onPurchased for each unfinished transaction, those of earlier launches too, so
//                                     that the game knows which of its earlier deliveries the store has forgotten.
//   purchase(String storeId)          Answered by onPurchased or onPurchaseFailed.
//   finishTransaction(String transactionId)
//                                     The goods are recorded: the store forgets the transaction. If it fails to, the
//                                     transaction comes again at the next launch.
//
// Methods of kListenerInterface, which the host may call from any thread, one at a time and in order:
//   onInitialized(String productsJson)
//                                     [{"id": storeId, "title": "240 Coins", "price": "$0.99"}, ...]: those on sale.
//   onInitializeFailed(String reason) "PurchasingUnavailable", "NoProductsAvailable" or "AppNotKnown".
//   onPurchased(String storeId, String transactionId)
//                                     The store records the transaction first, under an id that it never uses again.
//   onPurchaseFailed(String storeId, String reason)
//                                     "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
//                                     "UserCancelled", "PaymentDeclined" or "Unknown".
namespace engine::Billing {

inline constexpr std::string_view kClass = "com.lexivo.engine.Billing";
inline constexpr std::string_view kListenerInterface = "com.lexivo.engine.Billing$Listener";

// The product catalogue's name in the package. The game reads id, type and storeIds; the test store title and price:
//   {"products": [{"id": "...", "type": "Consumable", "title": "...", "price": "$0.99", "storeIds": {"Store": "..."}}]}
inline constexpr std::string_view kCatalogFile = "product_catalog.json";

}  // namespace engine::Billing
