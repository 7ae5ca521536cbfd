#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/label.h"

// What every dialog that sells coins does alike.
namespace Lexivo::Purchases {

// Seconds from the tap on retry to the next attempt.
constexpr float kRetryDelay = 0.3f;

// False when the device is offline or the store is not ready.
bool Begin(const std::string& productId);
// Says that the store cannot be reached. The player's answer runs one of the actions, if the seller is still there.
void OfferRetry(const engine::Component& seller, engine::Action onRetry, engine::Action onGiveUp);
// Hands over what was paid for; all of it is stored when this returns.
void Deliver(int coins, bool removesAds);
// Tells the attribution service what a sale brought, and where it was made.
void ReportRevenue(const std::string& price, const std::string& from);
// Takes the seller off both of the store's events.
void StopListening(const engine::Component& seller);
// Leaves the label as it is while the store has named no price.
void ShowPrice(engine::Label& label, const std::string& productId);

}  // namespace Lexivo::Purchases
