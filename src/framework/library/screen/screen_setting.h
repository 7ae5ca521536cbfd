#pragma once

#include <string_view>

namespace Lexivo {

// The design size of the framework's screen fitting.
struct ScreenSetting {
  static constexpr std::string_view SETTING_NAME = "ScreenSetting";
  // Where an editor project keeps the asset. The package's own is resources/ScreenSetting.json.
  static constexpr std::string_view SETTING_PATH = "Assets/_Base/ScreenFit/Resources/";
  static constexpr std::string_view SETTING_FILE_PATH = "Assets/_Base/ScreenFit/Resources/ScreenSetting.asset";

  // Loaded on first use.
  static const ScreenSetting& instance();
  // The defaults stand for whatever the resource does not give.
  static ScreenSetting FindSetting();

  float idealScreenSizeMin = 720;
  float idealScreenSizeMax = 1280;
  float defaultMatch = 0.5f;
};

}  // namespace Lexivo
