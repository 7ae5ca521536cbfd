#pragma once

#include <string>

#include "engine/core/event.h"

namespace Lexivo {

// Whether a video is ready. Asking is reported to analytics under `adFrom`.
bool CanShowRewardedVideo(const std::string& adFrom);

// Shows a rewarded video, then runs exactly one of the two actions. A video that is not ready (onSkip then runs before
// this returns) or that fails counts as skipped. The actions may outlive a dialog: they capture values and Refs.
void ShowRewardedVideo(const std::string& adFrom, engine::Action onReward, engine::Action onSkip = {});

}  // namespace Lexivo
