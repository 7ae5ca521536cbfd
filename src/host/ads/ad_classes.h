#pragma once

namespace host {

// The ad SDK as the bridge sees it: the classes of "com.tovalo.adsdk". Its only configuration is the packaged one.
void DefineAdClasses();

}  // namespace host
