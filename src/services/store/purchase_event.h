#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "services/store/product.h"

namespace Lexivo {

// Who takes which paid products. A purchase goes to one handler only: the newest that sells the product.
class PurchaseEvent {
 public:
  using Handler = std::function<void(const Product&)>;

  // Listens until `owner` unsubscribes or is destroyed, in place of any earlier handler of the same owner.
  // The handler must have written the goods to the preferences when it returns: the purchase is then finished.
  void Subscribe(const engine::Object& owner, std::vector<std::string> productIds, Handler handler);
  void Unsubscribe(const engine::Object& owner);

  // Empty while nobody sells the product.
  Handler HandlerFor(const std::string& productId) const;

 private:
  struct Seller {
    engine::Ref<const engine::Object> owner;
    std::vector<std::string> productIds;
    Handler handler;
  };

  std::vector<Seller> sellers_;
};

}  // namespace Lexivo
