/*
 * Shows an offer in an overlay and hands the player's choice to a callback. Both buttons and the
 * back key lead to Answer, which closes the overlay before it reports.
 */
#include "host/store/store_dialog.h"

#include "engine/input/input.h"
#include "host/overlay.h"

namespace host {

StoreDialog& StoreDialog::Show(const Offer& offer, OnAnswer onAnswer) {
  Node& overlay = ShowOverlay("HostStore", Depth::Store, [&](Node& root) { BuildStoreDialog(root, offer); });
  StoreDialog& dialog = *overlay.Get<StoreDialog>();
  dialog.onAnswer_ = std::move(onAnswer);
  return dialog;
}

void StoreDialog::WhenCreated() {
  buyButton->onClick.Subscribe(*this, [this] { Answer(true); });
  cancelButton->onClick.Subscribe(*this, [this] { Answer(false); });
  node().Get<InputCapture>()->onBack.Subscribe(*this, [this] { Answer(false); });
}

void StoreDialog::Answer(bool buy) {
  // Once the node is doomed the question is settled, so a further click or back key cannot answer
  // it twice.
  if (node().isDoomed()) return;
  CloseOverlay(node());
  onAnswer_(buy);
}

}  // namespace host
