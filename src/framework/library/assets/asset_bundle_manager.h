#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/bundle.h"
#include "framework/singleton/framework_singleton.h"

namespace BaseFramework {

// One loaded bundle. Once it is unloaded, a unit that is still held is empty.
class AssetBundleUnit {
 public:
  const std::string& name() const { return name_; }
  const std::shared_ptr<Bundle>& assetBundle() const { return assetBundle_; }
  int referenceCount() const { return referenceCount_; }
  // Notes an object that was made from this bundle, so that it can be unloaded with it.
  void Track(const std::shared_ptr<std::any>& object);

  std::optional<std::vector<std::string>> dependencies;

 private:
  friend class AssetBundleManager;

  std::string name_;
  std::shared_ptr<Bundle> assetBundle_;
  int referenceCount_ = 0;
  std::vector<std::weak_ptr<std::any>> objects_;
};

// The cache of encrypted bundles, which tools/bundles writes. Failures are logged and give no unit. Main thread only,
// so the loading routines need no lock.
class AssetBundleManager : public Singleton<AssetBundleManager> {
 public:
  using Unit = std::shared_ptr<AssetBundleUnit>;

  void OnSingletonInit() override;
  void OnSingletonDestroy() override;

  // Both load the dependencies too. Asking for a cached bundle adds no reference.
  Unit Load(const std::string& name);
  // `loadAction` is not called when the bundle cannot be loaded.
  void LoadAsync(const std::string& name, std::function<void(Unit)> loadAction);

  // Direct and indirect; none without a manifest.
  std::optional<std::vector<std::string>> GetDependencies(const std::string& assetBundleName) const;
  Unit GetFormCache(const std::string& name) const;

  // Drops one reference to the unit and to each of its cached dependencies, and unloads those that have none left.
  void Release(Unit bundleUnit, bool unloadAllLoadedObjects = false);
  void Release(const std::string& name, bool unloadAllLoadedObjects = false);
  void Unload(Unit assetBundleUnit, bool unloadAllLoadedObjects = false);

  // Logs the cached bundles and their counts.
  void ExportCurrentMessage() const;

 private:
  static Unit MakeUnit(const std::string& name, std::shared_ptr<Bundle> bundle);
  std::optional<std::string> ReadDecrypted(const std::string& name, std::string_view errorWords) const;
  Routine Load(std::string assetBundleName, bool isRoot);

  std::optional<BundleManifest> assetBundleManifest_;
  std::map<std::string, Unit> caches_;
  // The bundles whose dependencies are being walked; meeting one again is a cycle.
  std::set<std::string> walking_;
};

}  // namespace BaseFramework
