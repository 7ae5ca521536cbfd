/*
 * Loads typed assets from one of two sources. A path that starts with Resources is served by
 * Templates or Resources, and any other names a bundle that AssetBundleManager loads. Both routes
 * put the decoded value into a shared std::any and wrap it in an Asset, which tests false if
 * decoding failed. Bundle assets are also tracked by their unit, so that unloading can take them
 * back. With `release`, the unit's reference is dropped after the asset has been made.
 */
#include "framework/library/assets/res_helper.h"

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "framework/library/assets/resources.h"
#include "framework/task/coroutine_task.h"
#include "framework/text/string_extension.h"

namespace BaseFramework::ResHelper {
namespace {

constexpr float kReleaseDelay = 1;

// Empty unless the bytes are a T.
template <class T>
std::any Decode(const std::string& name, const std::optional<std::string>& bytes) {
  if (!bytes) return {};
  if constexpr (std::is_same_v<T, std::string>) {
    return *bytes;
  } else if constexpr (std::is_same_v<T, Sprite>) {
    if (const Sprite sprite = Sprite::FromEncoded(name, *bytes)) return sprite;
  } else if constexpr (std::is_same_v<T, Bitmap>) {
    if (auto bitmap = Bitmap::Decode(*bytes)) return std::move(*bitmap);
  }
  // Template<Node> has no branch above and ends up here; FromResources asks Templates for it
  // first.
  return {};
}

template <class T>
Asset<T> FromResources(const std::string& name) {
  if constexpr (std::is_same_v<T, Template<Node>>) {
    if (const T found = Templates::Load(name)) return Asset<T>(std::make_shared<std::any>(found));
  }
  return Asset<T>(std::make_shared<std::any>(Decode<T>(name, Resources::Read(name))));
}

// A unit that was unloaded while held is not null but has no bundle, so both are tested.
bool IsLoaded(const Unit& unit) { return unit && unit->assetBundle(); }

template <class T>
Asset<T> FromUnit(const Unit& unit, const std::string& name) {
  if (!IsLoaded(unit)) return {};
  const auto object = std::make_shared<std::any>(Decode<T>(name, unit->assetBundle()->Read(name)));
  // Lets Unload empty the object for all who hold the asset.
  unit->Track(object);
  return Asset<T>(object);
}

bool WarnUnlessLoaded(const Unit& unit, const std::string& name) {
  if (!IsLoaded(unit)) Log::W(TAG, "Load Asset {0} from {1} is null", name, unit ? unit->name() : "null");
  return IsLoaded(unit);
}

void Release(const Unit& unit) {
  // A delayed release may find the manager gone.
  if (auto* manager = AssetBundleManager::instance()) manager->Release(unit);
}

}  // namespace

bool IsResources(std::string_view name) { return name.starts_with("Resources"); }

std::string GetResourcesName(std::string_view path, std::string_view name) {
  if (!IsResources(path)) return std::string(name);
  // Path "Resources/ui/" and name "icon" give "ui/icon". No slash is added between them, so a
  // folder path has to end in one.
  return StringExtension::RemoveString(path, {path.starts_with("Resources/") ? "Resources/" : "Resources"})
      .append(name);
}

Unit LoadAssetBundleUnit(const std::string& path) {
  auto* manager = AssetBundleManager::instance();
  return manager ? manager->Load(path) : nullptr;
}

void LoadAssetBundleUnitAsync(const std::string& path, std::function<void(Unit)> finish) {
  if (auto* manager = AssetBundleManager::instance()) manager->LoadAsync(path, std::move(finish));
}

template <class T>
Asset<T> LoadAsset(const std::string& path, const std::string& name) {
  if (IsResources(path)) return FromResources<T>(GetResourcesName(path, name));
  return LoadAssetFromAssetBundleUnit<T>(LoadAssetBundleUnit(path), name);
}

template <class T>
Asset<T> LoadAssetFromAssetBundleUnit(const Unit& assetBundleUnit, const std::string& name, bool release) {
  if (!WarnUnlessLoaded(assetBundleUnit, name)) return {};
  const auto releaseUnit = [assetBundleUnit] {
    Release(assetBundleUnit);
    Log::I(TAG, "Release asset bundle unit by time delay");
  };
  // Scheduled before the asset is read, but the delay lets the read come first. This release
  // resets no objects, so the asset outlives the unit.
  if (release) TaskHelper::Create<CoroutineTask>()->Delay(kReleaseDelay).Do(releaseUnit).Execute();
  return FromUnit<T>(assetBundleUnit, name);
}

template <class T>
void LoadAssetAsync(const std::string& path, const std::string& name, OnLoaded<T> action, bool release) {
  if (!IsResources(path)) {
    return LoadAssetBundleUnitAsync(
        path, [=](Unit unit) { LoadAssetFromAssetBundleUnitAsync<T>(unit, name, action, release); });
  }
  // `release` plays no part here, as no unit is involved.
  const auto deliver = [=] {
    if (action) action(FromResources<T>(GetResourcesName(path, name)));
  };
  TaskHelper::Create<CoroutineTask>()->Wait(NextFrame()).Do(deliver).Execute();
}

template <class T>
void LoadAssetFromAssetBundleUnitAsync(const Unit& assetBundleUnit, const std::string& name, OnLoaded<T> finish,
                                       bool release) {
  if (WarnUnlessLoaded(assetBundleUnit, name)) {
    // Follows the routine that calls `finish`, so this release cannot come before the callback.
    const Action after = release ? Action([assetBundleUnit] { Release(assetBundleUnit); }) : nullptr;
    TaskHelper::Create<CoroutineTask>()->Wait(Load<T>(assetBundleUnit, name, std::move(finish))).Next(after).Execute();
  } else if (finish) {
    // An unusable unit still gets an answer, at once and with an empty asset.
    finish({});
  }
}

// The parameters are copies, since the coroutine may go on after the caller's variables are gone.
template <class T>
Routine Load(Unit assetBundleUnit, std::string name, OnLoaded<T> action) {
  // Taken before the wait, during which somebody else may release the unit.
  const Asset<T> asset = FromUnit<T>(assetBundleUnit, name);
  if (IsLoaded(assetBundleUnit)) co_await NextFrame();
  if (action) action(asset);
}

// The template bodies are not in the header, so each loadable type is instantiated here. A new
// type also needs a branch in Decode, or its assets come out empty.
#define LOADABLE(T)                                                                                    \
  template Asset<T> LoadAsset(const std::string&, const std::string&);                                 \
  template Asset<T> LoadAssetFromAssetBundleUnit(const Unit&, const std::string&, bool);               \
  template void LoadAssetAsync(const std::string&, const std::string&, OnLoaded<T>, bool);             \
  template void LoadAssetFromAssetBundleUnitAsync(const Unit&, const std::string&, OnLoaded<T>, bool); \
  template Routine Load(Unit, std::string, OnLoaded<T>)

LOADABLE(std::string);
LOADABLE(Sprite);
LOADABLE(Bitmap);
LOADABLE(Template<Node>);

}  // namespace BaseFramework::ResHelper
