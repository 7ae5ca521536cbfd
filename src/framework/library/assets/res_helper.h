#pragma once

#include <functional>
#include <string>

#include "framework/library/assets/asset.h"
#include "framework/library/assets/asset_bundle_manager.h"

// Loads a named asset from the built-in resources, when `path` starts with "Resources", or else from the bundle of
// that name. T is std::string for any file's bytes, Sprite or Bitmap for a picture, or Template<Node>, which only the
// resources hold. An asset that is missing or of another type is empty. Callbacks may be empty.
namespace BaseFramework::ResHelper {

using Unit = AssetBundleManager::Unit;
template <class T>
using OnLoaded = std::function<void(Asset<T>)>;

inline constexpr std::string_view TAG = "ResHelper";

bool IsResources(std::string_view name);
// "Resources/UI/" and "Button" give "UI/Button".
std::string GetResourcesName(std::string_view path, std::string_view name);

Unit LoadAssetBundleUnit(const std::string& path);
void LoadAssetBundleUnitAsync(const std::string& path, std::function<void(Unit)> finish);

template <class T>
Asset<T> LoadAsset(const std::string& path, const std::string& name);
// With `release` the unit is released a second later.
template <class T>
Asset<T> LoadAssetFromAssetBundleUnit(const Unit& assetBundleUnit, const std::string& name, bool release = false);

// With `release` the unit is released once the asset has been handed over.
template <class T>
void LoadAssetAsync(const std::string& path, const std::string& name, OnLoaded<T> action, bool release = false);
template <class T>
void LoadAssetFromAssetBundleUnitAsync(const Unit& assetBundleUnit, const std::string& name, OnLoaded<T> finish,
                                       bool release = false);
template <class T>
Routine Load(Unit assetBundleUnit, std::string name, OnLoaded<T> action);

}  // namespace BaseFramework::ResHelper
