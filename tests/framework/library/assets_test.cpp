/*
 * Loads bundles and loose resources from a temporary package folder and follows how long they stay
 * cached. The fixture copies the built bundles there and opens the package, so a test can add
 * files of its own without touching the build's output. Most checks compare reference counts
 * before and after a release, since a bundle brings its dependencies into the cache and takes them
 * out again.
 */
#include "engine/bridge/bridge.h"
#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "engine/storage/package.h"
#include "framework/library/assets/res_helper.h"
#include "framework/log/log.h"
#include "framework/scene_test.h"
#include "framework/storage/rijndael_crypt_util.h"
#include "host/host.h"

namespace BaseFramework {
namespace {

using testing::ElementsAre;
using testing::Optional;

// A package of the bundles that the build made from the folder beside this file, read through the real host.
class Bundles : public testing_support::SceneTest {
 protected:
  Bundles() {
    host::Install();
    Log::setLogLevel(Log::LogLevel::Error);
    Log::setLogEngineStack(true);
    std::filesystem::copy(TEST_BUNDLES_DIR, package.path());
    Package::Open(package.path());
  }

  static AssetBundleManager& Manager() { return *AssetBundleManager::instance(); }
  // Lists the cached bundles among these names in this fixed order, so an expected string also
  // shows which ones are absent.
  static std::string Counts() {
    std::string counts;
    for (const char* name : {"StreamingAssets", "shop", "common", "font", "left", "right"}) {
      if (const auto unit = Manager().GetFormCache(name)) counts += fmt::format("{}={} ", name, unit->referenceCount());
    }
    return counts;
  }
  // A failed write ends this helper but not the test that called it.
  void Put(const std::string& name, std::string_view bytes) { ASSERT_TRUE(Files::Write(package.path() / name, bytes)); }

  testing_support::TempDir package;
};

TEST_F(Bundles, ABundleComesAndGoesWithItsDependencies) {
  EXPECT_FALSE(Bundle::FromMemory(Package::Read("shop").value())) << "it is not encrypted";
  const auto title = ResHelper::LoadAsset<std::string>("shop", "title");
  const auto unit = Manager().Load("shop");
  EXPECT_EQ(*title, "shop\n");
  // The asset exists but holds text, so asking for a picture gives nothing and leaves the counts
  // as they were.
  EXPECT_FALSE(ResHelper::LoadAsset<Bitmap>("shop", "title"));
  EXPECT_EQ(Counts(), "shop=1 common=1 font=1 ");
  Manager().Release("shop", true);
  EXPECT_EQ(Counts(), "");
  // This release takes the loaded asset with it. The unit can still be held, but it has lost its
  // name and gives no more assets.
  EXPECT_FALSE(title);
  EXPECT_EQ(unit->name(), "");
  EXPECT_FALSE(ResHelper::LoadAssetFromAssetBundleUnit<std::string>(unit, "title"));
}

TEST_F(Bundles, AnAsynchronousLoadSharesWhatIsCached) {
  Manager().Load("font");
  Asset<std::string> title;
  const auto onLoaded = [&](Asset<std::string> loaded) {
    title = loaded;
    story += Counts();
    EXPECT_THAT(Manager().GetFormCache("shop")->dependencies, Optional(ElementsAre("common", "font")));
  };
  ResHelper::LoadAssetAsync<std::string>("shop", "title", onLoaded, true);
  Wait(0.5);
  // The font had a count of 1 from the direct load and gains one as a dependency of the shop. Once
  // the callback is over the shop's share is given back, yet the loaded title stays usable.
  EXPECT_EQ(story, "shop=1 common=1 font=2 ");
  EXPECT_EQ(Counts(), "font=1 ");
  EXPECT_EQ(*title, "shop\n");
}

TEST_F(Bundles, ACycleIsLoadedAndReleasedOnce) {
  // The two bundles depend on each other, so loading must stop at the one already cached. The
  // release comes about a second later, between the two checks.
  EXPECT_TRUE(ResHelper::LoadAssetFromAssetBundleUnit<std::string>(Manager().Load("left"), "title", true));
  Wait(0.9);
  EXPECT_EQ(Counts(), "left=1 right=1 ");
  Wait(0.2);
  EXPECT_EQ(Counts(), "");
}

TEST_F(Bundles, DamagedMissingAndOutsideBundlesGiveNothing) {
  // These bytes can be decrypted but are no archive, while the garbled file already fails before
  // that.
  const auto sealed = RijndaelCryptUtil::Encrypt(RijndaelCryptUtil::Bytes{1, 2, 3});
  Put("no_zip", std::string(sealed.begin(), sealed.end()));
  Put("garbled", "garbled");
  // The last name leaves the package folder and comes back to a bundle that does exist, so it is
  // refused for its path alone.
  for (const std::string& name : std::vector<std::string>{"no_zip", "garbled", "missing",
                                                          "./../" + package.path().filename().string() + "/font"}) {
    EXPECT_FALSE(Manager().Load(name)) << name;
    Manager().LoadAsync(name, [&](auto) { ADD_FAILURE() << name; });
    Frames(10);
    // The plain and the asynchronous load together log a single error for the name.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith(fmt::format("not find {} in cache dic", name))));
  }
}

TEST_F(Bundles, ResourcesAreFoundWithoutTheirExtension) {
  Put("resources/UI/Button.png", Bitmap(3, 2).EncodePng());
  Templates::Register("UI/Panel", [](Node&) {});
  EXPECT_EQ(ResHelper::LoadAsset<Bitmap>("Resources/UI/", "Button")->width(), 3);
  // The font file is really there, but a path that climbs out of the resources is not followed.
  EXPECT_FALSE(ResHelper::LoadAsset<std::string>("Resources/../", "font"));
  ResHelper::LoadAssetAsync<Template<Node>>("Resources", "UI/Panel", [&](auto panel) { story = panel->name; });
  Frames();
  EXPECT_EQ(story, "Panel");
}

}  // namespace
}  // namespace BaseFramework
