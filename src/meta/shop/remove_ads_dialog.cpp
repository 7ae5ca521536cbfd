#include "meta/shop/remove_ads_dialog.h"

#include "framework/platform/ez_analytics.h"
#include "game/managers.h"
#include "meta/shop/shop_dialog.h"

namespace Lexivo {

// Without the base's sound and pop-in: it is simply there when the ad has gone.
void RemoveADSDialog::WhenActivated() { EzAnalytics::LogEvent("dlg_ads_remove", "show_dlg_remove_ads"); }

void RemoveADSDialog::WhenStarted() {
  closeButton->onClick.Subscribe(*this, [this] { Close(); });
  removeButton->onClick.Subscribe(*this, [this] {
    EzAnalytics::LogEvent("dlg_ads_remove", "click_button_remove");
    RemoveADS();
  });
}

void RemoveADSDialog::RemoveADS() {
  GameManager::gameDialog->Open<ShopDialog>("ShopDialog")->FromRemoveADSDialog();
  Close();
}

}  // namespace Lexivo
