/*
 * Reads the screen-fitting settings from a JSON resource and keeps them for later callers.
 */
#include "framework/library/screen/screen_setting.h"

#include "engine/storage/json.h"
#include "framework/library/assets/resources.h"
#include "framework/prelude.h"

namespace Lexivo {

static Static<std::optional<ScreenSetting>> loaded;

const ScreenSetting& ScreenSetting::instance() {
  // Only the first call reads the resource; later ones return a reference to the same stored
  // object.
  if (!*loaded) *loaded = FindSetting();
  return **loaded;
}

ScreenSetting ScreenSetting::FindSetting() {
  // Starts from the member defaults, which remain when the resource is absent.
  ScreenSetting setting;
  JsonReader::Parse(BaseFramework::Resources::Read(SETTING_NAME).value_or(""), [&](const JsonReader& json) {
    json.Read("idealScreenSizeMin", setting.idealScreenSizeMin);
    json.Read("idealScreenSizeMax", setting.idealScreenSizeMax);
    json.Read("defaultMatch", setting.defaultMatch);
  });
  return setting;
}

}  // namespace Lexivo
