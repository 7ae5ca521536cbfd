#pragma once

// What stands in for the phone on a desktop: it answers the bridge as an Android phone would.
namespace host {

// Defines the phone's classes, after the application has started and before the first scene. Lasts until shutdown.
// On a simulated clock nothing is handed to the desktop's own programs.
// The full-screen overlays are top-level nodes named "HostAd" and "HostStore" that hold an InputCapture.
void Install();

enum class AdSupply {
  Fill,  // Ads are ready.
  None,  // None is ready.
  Fail,  // They are ready, but fail to show.
};
void SetAdSupply(AdSupply supply);

}  // namespace host
