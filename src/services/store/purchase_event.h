#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Lexivo {

// Who sells which products. An outcome of a purchase goes to one handler only, that of the dialog that bought the
// product, and to no other dialog that listens.
template <class... Args>
class PurchaseEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Seller = engine::Ref<const engine::Object>;

  // Listens until `owner` unsubscribes or is destroyed, in place of any earlier handler of the same owner.
  void Subscribe(const engine::Object& owner, std::vector<std::string> productIds, Handler handler) {
    Unsubscribe(owner);
    listeners_.push_back({owner, std::move(productIds), std::move(handler)});
  }

  void Unsubscribe(const engine::Object& owner) {
    std::erase_if(listeners_,
                  [&](const Listener& listener) { return !listener.owner || listener.owner.get() == &owner; });
  }

  // The newest that sells the product, which is the one that buys it. Empty while nobody sells it.
  Seller SellerOf(const std::string& productId) const {
    const auto newest = std::find_if(listeners_.rbegin(), listeners_.rend(),
                                     [&](const Listener& listener) { return listener.Sells(productId); });
    return newest == listeners_.rend() ? Seller() : newest->owner;
  }

  // Empty once the seller has gone or no longer sells the product.
  Handler HandlerOf(const Seller& seller, const std::string& productId) const {
    const auto found = std::ranges::find_if(listeners_, [&](const Listener& listener) {
      return seller && listener.owner == seller && listener.Sells(productId);
    });
    return found == listeners_.end() ? nullptr : found->handler;
  }

 private:
  struct Listener {
    bool Sells(const std::string& productId) const { return owner && std::ranges::count(productIds, productId) > 0; }

    Seller owner;
    std::vector<std::string> productIds;
    Handler handler;
  };

  std::vector<Listener> listeners_;
};

}  // namespace Lexivo
