#include "host/host.h"

#include "engine/bridge/bridge.h"
#include "host/ads/ad_classes.h"
#include "host/ads/ad_sdk.h"
#include "host/library/sign_in.h"
#include "host/phone/android_classes.h"
#include "host/phone/app_classes.h"
#include "host/phone/desktop.h"
#include "host/plugins/plugins.h"
#include "host/store/test_store.h"
#include "host/threads.h"

namespace host {

void Install() {
  StartMainThreadQueue();
  engine::Bridge::DefineCoreClasses();
  DefineAndroidClasses();
  DefineAppClasses();
  DefineDevicePlugins();
  DefineReportingPlugins();
  DefineSignIn();
  DefineAdClasses();
  DefineTestStore();
  Application::OnOpenUrl().Subscribe(&OpenOnDesktop);
}

void SetAdSupply(AdSupply supply) { AdSdk::Get().SetSupply(supply); }

}  // namespace host
