#pragma once

#include <string>

#include "engine/ui/label.h"

// What every dialog that sells coins does alike.
namespace Lexivo::Purchases {

// False when the device is offline or the store is not ready.
bool Begin(const std::string& productId);
// Hands over what was paid for; all of it is stored when this returns.
void Deliver(int coins, bool removesAds);
// Tells the attribution service what a sale brought, and where it was made.
void ReportRevenue(const std::string& price, const std::string& from);
// Takes the seller off both of the store's events.
void StopListening(const engine::Component& seller);
// Leaves the label as it is while the store has named no price.
void ShowPrice(engine::Label& label, const std::string& productId);

}  // namespace Lexivo::Purchases
