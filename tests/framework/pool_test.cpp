/*
 * Checks how pooled and single objects are handed out, taken back and replaced. Items pass from a
 * pool to the test and back through Recycle, and the tests compare addresses to tell a reused item
 * from a new one. Destruction takes effect with the frames, so a test runs Frames or switches the
 * scene before it asks whether a reference is still alive.
 */
#include "framework/pool/auto_destroy.h"
#include "framework/pool/mono_pool_manager.h"
#include "framework/pool/pool_helper.h"
#include "framework/scene_test.h"
#include "framework/singleton/dont_destroy_object.h"

namespace Lexivo {
namespace {

// Writes down its hooks in the order they run, so that a test can compare a whole life cycle as
// one text.
struct Word : RecyclableItem {
  void OnInit() override { hooks += "init "; }
  void OnReset() override { hooks += "reset "; }
  void OnRecycle() override { hooks += "recycle "; }
  std::string hooks;
};

class Pools : public testing_support::SceneTest {
 protected:
  Pools() { Build("Hub", BuildMonoPoolManager); }

  static MonoPoolManager& Hub() { return *MonoPoolManager::instance(); }
  static Word* Take(const char* name) {
    Word* word = Hub().Create(Template<Word>{"Word", [](Node& root) { root.Add<Word>(); }}, 10);
    // The node is renamed after creation because the hub finds the pool of a returned item by its
    // node name.
    word->node().setName(name);
    return word;
  }
};

// "Word_LOVE" goes back to the pool "Word", so the part from the underscore on does not count, and
// the parked node bears the plain name again. Returned as "Stranger", the same item no longer
// reaches that pool, and the next Take makes a new one. The hooks show that a fresh item gets init
// without reset, and a reused one reset without init.
TEST_F(Pools, AnItemReturnsByItsNameAndIsParkedOutOfSight) {
  Word* word = Hub().Recycle(Take("Word_LOVE"));
  EXPECT_EQ(word->node().Path(), "Hub/UIRecycle/Word");
  EXPECT_FALSE(word->isLive());
  EXPECT_EQ(Take("Stranger"), word);
  Hub().Recycle(word);
  EXPECT_NE(Take("Word"), word);
  EXPECT_EQ(word->hooks, "init recycle reset recycle ");
}

TEST_F(Pools, ItemsThatAreDestroyedOrAboutToBeAreSkipped) {
  Word* words[] = {Take("Word"), Take("Word"), Take("Word")};
  for (Word* word : words) Hub().Recycle(word);
  words[2]->node().Destroy();
  Frames();
  // No frame runs after this call, so the node is still there but marked for destruction. The pool
  // has to notice the mark as well as the item that is already gone.
  words[1]->node().Destroy();
  EXPECT_EQ(Take("Word"), words[0]);
}

TEST_F(Pools, EachSceneHasOneHub) {
  const auto first = MonoPoolManager::instance();
  const Ref<Node> second = Build("Second", BuildMonoPoolManager);
  Frames();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Hub(), first.get());
  // The first hub goes with its scene, and the one built by the next scene must be able to take
  // its place as the instance.
  SwitchScene([](Node& scene) { BuildMonoPoolManager(scene.Child("NextHub")); });
  EXPECT_EQ(Hub().node().name(), "NextHub");
}

TEST_F(Pools, AnEffectCallsBackOnceAndRunsAgainWhenReused) {
  const Template<AutoDestroy> spark{"Spark", [](Node& root) { root.Add<AutoDestroy>().time = 1; }};
  Node& stage = Make()->node();
  AutoDestroy& effect = AutoDestroy::Create(stage, spark, Note("done"));
  Wait(0.9);
  EXPECT_EQ(story, "");
  Wait(0.2);
  // The second run is given no callback. If the first one were kept on the reused item, the story
  // would read "donedone" at the end.
  EXPECT_EQ(&AutoDestroy::Create(stage, spark), &effect);
  EXPECT_TRUE(effect.isLive());
  Wait(1.1);
  EXPECT_FALSE(effect.isLive());
  EXPECT_EQ(story, "done");
}

TEST_F(Pools, APlainPoolKeepsAnItemOnceAndNoMoreThanItsLimit) {
  using namespace BaseFramework;
  struct Pebble : SimpleRecycleItem<Pebble> {};
  const auto first = PoolHelper::Create<Pebble>(0, 1);
  // The pool already has the limit 1 from its first use, and the 9 given here does not raise it,
  // so the second item is refused while the first lies in the pool.
  const auto second = PoolHelper::Create<Pebble>(0, 9);
  EXPECT_TRUE(PoolHelper::Recycle(first));
  EXPECT_FALSE(PoolHelper::Recycle(first));
  EXPECT_FALSE(PoolHelper::Recycle(second));
  EXPECT_EQ(PoolHelper::Create<Pebble>(), first);
  EXPECT_FALSE(first->isRecycled());
}

using Singletons = testing_support::SceneTest;

TEST_F(Singletons, OnlyOneNodeOfAKeySurvives) {
  const auto first = Make<DontDestroyObject>("Music");
  const auto duplicate = Make<DontDestroyObject>("Music");
  SwitchScene();
  EXPECT_TRUE(first && !duplicate);
  // The flag has to be set inside the wiring function, before the component is created and meets
  // the other holder of its key.
  const auto replacement = Make<DontDestroyObject>("Music", [](auto& keeper) { keeper.useNew = true; });
  SwitchScene();
  EXPECT_TRUE(replacement && !first);
  // Giving up the key by hand lets the successor keep it without useNew.
  replacement->InitiativeDestroy();
  const auto successor = Make<DontDestroyObject>("Music");
  SwitchScene();
  EXPECT_TRUE(successor && !replacement);
}

TEST_F(Singletons, AFrameworkComponentIsMadeOnceAndToleratesNoDuplicate) {
  // A type local to the test has its own static instance, apart from the Service of the next test.
  struct Service : BaseFramework::MonoSingleton<Service> {};
  const auto service = Service::instance();
  EXPECT_EQ(service->node().name(), "Service_Singleton");
  const auto duplicate = Make<Service>();
  Frames();
  EXPECT_FALSE(duplicate);
  SwitchScene();
  EXPECT_EQ(Service::instance().get(), &*service);

  // After disposal, instance() answers null instead of making another component, but one that is
  // put into the scene by hand becomes the new instance.
  service->Dispose();
  Frames();
  EXPECT_FALSE(Service::instance());
  const auto later = Make<Service>();
  EXPECT_EQ(Service::instance().get(), &*later);
}

TEST_F(Singletons, ADisposedServiceStaysAwayUntilTheNextLaunch) {
  struct Service : BaseFramework::Singleton<Service> {};
  Service::instance()->Dispose();
  EXPECT_FALSE(Service::instance());
  Relaunch();
  EXPECT_TRUE(Service::instance());
}

}  // namespace
}  // namespace Lexivo
