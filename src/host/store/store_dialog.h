#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "host/prelude.h"

namespace host {

struct Offer {
  std::string storeId;
  std::string title;
  std::string price;
};

// The test store's question. It takes all input until the player answers; the back key cancels.
class StoreDialog : public Component {
 public:
  using OnAnswer = std::function<void(bool buy)>;

  // As the node "HostStore".
  static StoreDialog& Show(const Offer& offer, OnAnswer onAnswer);

  void WhenCreated() override;

  Ref<Button> buyButton;
  Ref<Button> cancelButton;

 private:
  void Answer(bool buy);

  OnAnswer onAnswer_;
};

void BuildStoreDialog(Node& root, const Offer& offer);

}  // namespace host
