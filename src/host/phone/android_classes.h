#pragma once

namespace host {

// The phone's own classes: the activity, the system log and what a share is made of.
// A shared image opens in the desktop's viewer, a shared text as a new mail.
void DefineAndroidClasses();

}  // namespace host
