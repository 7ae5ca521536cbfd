/*
 * Keeps sellers in order of subscription, one entry for each owner, and searches them from the
 * back, so that of two living owners with the same product the later one's handler is found.
 * Without a match the handler is empty.
 */
#include "services/store/purchase_event.h"

#include <algorithm>

namespace Lexivo {

void PurchaseEvent::Subscribe(const engine::Object& owner, std::vector<std::string> productIds, Handler handler) {
  Unsubscribe(owner);
  sellers_.push_back({owner, std::move(productIds), std::move(handler)});
}

void PurchaseEvent::Unsubscribe(const engine::Object& owner) {
  std::erase_if(sellers_, [&](const Seller& seller) { return !seller.owner || seller.owner.get() == &owner; });
}

PurchaseEvent::Handler PurchaseEvent::HandlerFor(const std::string& productId) const {
  const auto newest = std::find_if(sellers_.rbegin(), sellers_.rend(), [&](const Seller& seller) {
    return seller.owner && std::ranges::count(seller.productIds, productId) > 0;
  });
  return newest == sellers_.rend() ? nullptr : newest->handler;
}

}  // namespace Lexivo
