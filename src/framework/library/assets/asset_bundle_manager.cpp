/*
 * Loads encrypted bundles, caches them by name and counts their references. Both ways of loading
 * go through ReadDecrypted and MakeUnit and end in caches_, the direct one at once and LoadAsync
 * over several frames. Release walks the dependencies recorded in a unit, then hands it to Unload
 * when no reference is left. The manifest is parsed first, as dependencies come from it, and
 * walking_ keeps the recursive walks from looping on a cycle.
 */
#include "framework/library/assets/asset_bundle_manager.h"

#include "engine/storage/package.h"
#include "framework/platform/android_native.h"
#include "framework/storage/rijndael_crypt_util.h"
#include "framework/task/coroutine_task.h"

namespace BaseFramework {
namespace {

using Names = std::vector<std::string>;

constexpr char kManifestBundle[] = "StreamingAssets";
constexpr char kManifestAsset[] = "assetbundlemanifest";
constexpr char kNoBundle[] = "the content is not a bundle";

}  // namespace

void AssetBundleUnit::Track(const std::shared_ptr<std::any>& object) {
  // Drops entries whose objects are gone, so they do not pile up. The references are weak, so
  // tracking keeps nothing alive.
  std::erase_if(objects_, [](const auto& tracked) { return tracked.expired(); });
  objects_.push_back(object);
}

void AssetBundleManager::OnSingletonInit() {
  // No manifest exists yet, so this unit gets no dependencies, and the Release below unloads it
  // again.
  const Unit unit = Load(kManifestBundle);
  if (!unit) return;
  assetBundleManifest_ = BundleManifest::Parse(unit->assetBundle()->Read(kManifestAsset).value_or(""));
  Release(unit);
}

void AssetBundleManager::OnSingletonDestroy() {
  assetBundleManifest_.reset();
  // Walks a copy, because Release erases from caches_; clear() then drops units that still have
  // references.
  for (const auto& [name, unit] : std::map(caches_)) Release(name);
  caches_.clear();
}

AssetBundleManager::Unit AssetBundleManager::Load(const std::string& name) {
  if (Unit cached = GetFormCache(name)) return cached;
  auto bytes = ReadDecrypted(name, "error!");
  if (!bytes) return nullptr;
  const Unit unit = MakeUnit(name, Bundle::FromMemory(std::move(*bytes)));
  if (!unit->assetBundle()) {
    Log::W(this, "load asset bundle {0} error! {1}", name, kNoBundle);
    return nullptr;
  }
  unit->dependencies = GetDependencies(name);
  // The unit is cached only after the loop, so the cache cannot stop a cycle. If A and B need each
  // other, loading A loads B, which skips A.
  walking_.insert(name);
  for (const std::string& dependency : unit->dependencies.value_or(Names())) {
    if (!walking_.contains(dependency)) Load(dependency);
  }
  walking_.erase(name);
  return caches_[name] = unit;
}

void AssetBundleManager::LoadAsync(const std::string& name, std::function<void(Unit)> loadAction) {
  const auto deliver = [this, name, loadAction] {
    // The routines return no unit, so it is looked up in the cache. Only the root is checked: a
    // dependency that failed has just logged its warning.
    const Unit unit = GetFormCache(name);
    if (!unit) return Log::E(this, "Load asset bundle error, not find {0} in cache dic", name);
    if (loadAction) loadAction(unit);
  };
  if (GetFormCache(name)) return deliver();
  std::vector<Routine> routines;
  routines.push_back(Load(name, true));
  for (const std::string& dependency : GetDependencies(name).value_or(Names()))
    routines.push_back(Load(dependency, false));
  TaskHelper::Create<CoroutineTask>()->Wait(std::move(routines)).Do(deliver).Execute();
}

std::optional<Names> AssetBundleManager::GetDependencies(const std::string& assetBundleName) const {
  if (!assetBundleManifest_) return std::nullopt;
  return assetBundleManifest_->AllDependencies(assetBundleName);
}

AssetBundleManager::Unit AssetBundleManager::GetFormCache(const std::string& name) const {
  const auto cached = caches_.find(name);
  return cached == caches_.end() ? nullptr : cached->second;
}

void AssetBundleManager::Release(Unit bundleUnit, bool unloadAllLoadedObjects) {
  if (!bundleUnit) return Log::W(this, "Release asset bundle is null!");
  if (!walking_.insert(bundleUnit->name()).second) return;
  // The flag is not passed on, so objects made from the dependencies are not reset.
  for (const std::string& dependency : bundleUnit->dependencies.value_or(Names())) Release(dependency);
  // Has to come before Unload, which empties the unit and its name with it.
  walking_.erase(bundleUnit->name());
  if (--bundleUnit->referenceCount_ <= 0) Unload(bundleUnit, unloadAllLoadedObjects);
}

void AssetBundleManager::Release(const std::string& name, bool unloadAllLoadedObjects) {
  if (const Unit unit = GetFormCache(name)) Release(unit, unloadAllLoadedObjects);
}

void AssetBundleManager::Unload(Unit assetBundleUnit, bool unloadAllLoadedObjects) {
  if (!assetBundleUnit) return Log::W(this, "Unload asset bundle is null!");
  // Holders of the unit now see it empty, so the name and the tracked objects are read from the
  // old contents.
  const AssetBundleUnit unloaded = std::exchange(*assetBundleUnit, {});
  caches_.erase(unloaded.name());
  for (const auto& tracked : unloaded.objects_) {
    // Resetting the shared object makes every Asset that points to it test false.
    if (const auto object = tracked.lock(); object && unloadAllLoadedObjects) object->reset();
  }
  Log::I(this, "unload {0}", unloaded.name());
}

void AssetBundleManager::ExportCurrentMessage() const {
  std::string listing;
  for (const auto& [name, unit] : caches_) {
    listing += fmt::format("AssetBundle path:{}, referenceCount:{}\n", name, unit->referenceCount());
  }
  Log::I(this, listing);
}

AssetBundleManager::Unit AssetBundleManager::MakeUnit(const std::string& name, std::shared_ptr<Bundle> bundle) {
  auto unit = std::make_shared<AssetBundleUnit>();
  unit->name_ = name;
  unit->assetBundle_ = std::move(bundle);
  // Counts the load itself, so one Release undoes it.
  unit->referenceCount_ = 1;
  return unit;
}

std::optional<std::string> AssetBundleManager::ReadDecrypted(const std::string& name,
                                                             std::string_view errorWords) const {
  // A name that would lead out of the package never reaches the reader.
  const auto sealed = Package::Path(name) ? AndroidNative::AssetBundleUtil::ReadAllBytes(name) : std::nullopt;
  if (!sealed) {
    Log::W(this, "load asset bundle {0} return null bytes!", name);
    return std::nullopt;
  }
  try {
    const auto bytes = RijndaelCryptUtil::Decrypt(*sealed);
    return std::string(bytes.begin(), bytes.end());
  } catch (const RijndaelCryptUtil::CipherError& error) {
    Log::W(this, "load asset bundle {0} {1} {2}", name, errorWords, error.what());
    return std::nullopt;
  }
}

Routine AssetBundleManager::Load(std::string assetBundleName, bool isRoot) {
  if (const Unit cached = GetFormCache(assetBundleName)) {
    // Unlike the direct Load, this adds a reference, because the root that needs the bundle will
    // release it.
    ++cached->referenceCount_;
    co_await NextFrame();
    co_return;
  }
  auto bytes = ReadDecrypted(assetBundleName, "error,");
  if (!bytes) co_return;
  const BundleRequest request = Bundle::FromMemoryAsync(std::move(*bytes));
  Log::D(this, "load {0}", assetBundleName);
  while (!request.done()) co_await NextFrame();
  co_await NextFrame();
  if (!request.bundle()) co_return Log::W(this, "load asset bundle {0} error, {1}", assetBundleName, kNoBundle);
  const Unit unit = MakeUnit(assetBundleName, request.bundle());
  // Only the root records dependencies, since the manifest's list includes the indirect ones. If A
  // needs B and B needs C, A holds both, and releasing A drops one reference from each.
  if (isRoot) unit->dependencies = GetDependencies(assetBundleName);
  // Keeps a unit that another load cached during the waits, so its holders still share the cached
  // one.
  caches_.try_emplace(assetBundleName, unit);
  co_await NextFrame();
}

}  // namespace BaseFramework
