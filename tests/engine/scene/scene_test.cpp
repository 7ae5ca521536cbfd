/*
 * Runs the scene tree frame by frame and compares what happened with what was expected. Life-cycle
 * tests give nodes a Probe, which writes each step it goes through into the fixture's list, and
 * Steps() empties that list so that the next check sees only newer entries. Drawing tests compare
 * the names in DrawOrder(), and those on Lifted also ask HitTest which node lies on top. One test
 * makes thousands of random changes and checks the draw order after each.
 */
#include <random>

#include "engine/core/screen.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "support/engine_test.h"
#include "support/pointer_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Probes hold a reference to `steps` and still write to it while they are destroyed. The app is
// therefore reset in this destructor, before the list itself goes.
class SceneTree : public testing_support::EngineTest {
 protected:
  ~SceneTree() override { app.reset(); }
  std::vector<std::string> Steps() { return std::exchange(steps, {}); }
  std::vector<std::string> steps;
};

// Writes its node's name and the step to a list that it does not own, so the list must outlive it.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>& steps) : steps_(steps) {}
  void Note(const std::string& step) { steps_.push_back(node().name() + " " + step); }

  // Notes the number first and waits afterwards, so the routine ends a second after its last
  // number.
  Routine Count(int to) {
    for (int i = 1; i <= to; ++i) {
      Note(std::to_string(i));
      co_await Seconds(1);
    }
  }
  // The throw comes after the second that Count(1) waits, so the exception leaves a routine that
  // has been resumed from a nested one.
  Routine CountThenThrow() {
    co_await Count(1);
    throw std::runtime_error("boom");
  }

  Ref<Node> link;

 private:
  // The text depends on `link`, which shows whether the building function had already set it when
  // this step ran.
  void WhenCreated() override { Note(link ? "created, wired" : "created"); }
  void WhenActivated() override { Note("activated"); }
  void WhenStarted() override { Note("started"); }
  void WhenDeactivated() override { Note("deactivated"); }
  void WhenDestroyed() override { Note("destroyed"); }

  std::vector<std::string>& steps_;
};

TEST_F(SceneTree, ATemplateIsWiredBeforeItsStepsAndDestroyedAtTheEndOfTheFrame) {
  // The link of "a" is set inside the building function, after its Probe was added, and still
  // counts as wired when "a" is created. The Probe of "b" has no link. "hidden" is inactive before
  // it gets its Probe and so records nothing, not even its creation.
  const Ref<Node> root = Build("a", [&](Node& a) {
    auto& probe = a.Add<Probe>(steps);
    probe.link = a.Child("b").Add<Probe>(steps).node();
    a.Child("hidden").Inactive().Add<Probe>(steps);
  });
  EXPECT_THAT(Steps(), ElementsAre("a created, wired", "b created", "a activated", "b activated"));
  // Two frames, to show that the starting step comes once and not with each frame.
  Frames(2);
  EXPECT_THAT(Steps(), ElementsAre("a started", "b started"));

  root->Destroy();
  // Destroy() only marks the node. It can be used until the end of the frame, and the steps of its
  // end are recorded then, parent before child.
  EXPECT_TRUE(root);
  Frames();
  EXPECT_THAT(Steps(), ElementsAre("a deactivated", "a destroyed", "b deactivated", "b destroyed"));
  // The new node may take over the storage of the old one. The old Ref must still read as empty,
  // and using it must throw instead of reaching the newcomer.
  Scenes::Root().Child("takes the freed slot");
  EXPECT_FALSE(root);
  EXPECT_THROW(root->name(), std::logic_error);
}

TEST_F(SceneTree, RoutinesStopWithAnInactiveNodeWhileTimedCallsGoOn) {
  auto& probe = Scenes::Root().Child("a").Add<Probe>(steps);
  Frames();
  // Drops the steps of creation and start, which are not at issue here.
  Steps();
  const Job counting = probe.Start(probe.Count(5));
  // First after 1.5 seconds, then every second: the ticks at 1.5 and 2.5 fall while the node is
  // inactive, and the one due at 3.5 is lost because the node is destroyed at 3. The routine notes
  // 1 at 0 and 2 at 1, then stops with the deactivation.
  probe.Every(1.5, 1, [&] { probe.Note("tick"); });
  Wait(1);
  probe.node().setActive(false);
  Wait(2);
  probe.node().Destroy();
  Wait(2);
  EXPECT_THAT(Steps(), ElementsAre("a 1", "a 2", "a deactivated", "a tick", "a tick", "a destroyed"));
  EXPECT_FALSE(counting.IsRunning());
}

TEST_F(SceneTree, AnExceptionBecomesALineWithTheFramesOfItsThrow) {
  std::string trace;
  Console::Listen([&](const ConsoleLine& line) { trace = line.stackTrace; });
  auto& probe = Scenes::Root().Child("a").Add<Probe>(steps);
  probe.Start(probe.CountThenThrow());
  Wait(1);
  // The line gives the type without its namespace, followed by the message.
  EXPECT_THAT(TakeErrors(), ElementsAre("runtime_error: boom"));
  EXPECT_THAT(trace, HasSubstr("/scene_test.cpp:"));
}

TEST_F(SceneTree, ASwitchWaitsToBeAllowedAndEndsTheOldSceneFirst) {
  Scenes::Register("Next", [&](Node& scene) { scene.Child("new").Add<Probe>(steps); });
  Scenes::Root().Child("old").Add<Probe>(steps);
  const Ref<Node> kept = Scenes::Root().Child("kept");
  kept->KeepAcrossScenes();
  // The false holds the switch back: progress stops at kReadyProgress however many frames pass,
  // until allowActivation is set.
  const auto load = Scenes::LoadAsync("Next", false);
  Frames(3);
  EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);
  Steps();
  load->allowActivation = true;
  Frames();
  // The old scene has ended completely before the builder of the new one runs, and the new one
  // also starts within that same frame.
  EXPECT_THAT(Steps(), ElementsAre("old deactivated", "old destroyed", "new created", "new activated", "new started"));
  EXPECT_TRUE(load->isDone && kept);
}

TEST_F(SceneTree, AFirstSceneLoadedBeforeTheFramesIsSavedThenAndStartedByTheFirst) {
  Scenes::Register("First", [&](Node& scene) {
    scene.Child("first").Add<Probe>(steps);
    Prefs::SetInt("BUILT", 1);
  });
  Scenes::Load("First");
  // Builds the scene and saves the preference that its builder set, with no commit by the test.
  // The starting step is left to the first frame.
  app->LoadFirstScene();
  EXPECT_THAT(Steps(), ElementsAre("first created", "first activated"));
  EXPECT_TRUE(Prefs::IsSaved("BUILT"));
  Frames();
  EXPECT_THAT(Steps(), ElementsAre("first started"));
}

TEST_F(SceneTree, InACopyInnerReferencesFollowAndOuterOnesStay) {
  Node& outside = Scenes::Root().Child("outside");
  Node& original = Scenes::Root().Child("a");
  Node& inner = original.Child("b");
  // One link points inside the tree that is copied and one outside it. The copy's first link must
  // lead to its own "b", the second still to the same outside node.
  original.Add<Probe>(steps).link = inner;
  inner.Add<Probe>(steps).link = outside;
  const Node& copy = Copy(original);
  EXPECT_EQ(copy.Get<Probe>()->link.get(), copy.Find("b"));
  EXPECT_EQ(copy.Find("b")->Get<Probe>()->link.get(), &outside);
}

TEST_F(SceneTree, RectanglesFollowTheirAnchorsOnAnotherScreen) {
  // The options take effect with Relaunch(), so the nodes are made only after it.
  options.screenSize = {1200, 1600};
  Relaunch();
  Node& canvas = Scenes::Root().Child("canvas").Add<ScreenCanvas>().node();
  Node& panel = canvas.Child("panel").Stretch();
  Node& corner = panel.Child("corner").Anchor(kTopRight).Pivot(kTopRight).Size(100);
  EXPECT_NEAR(Screen::FromWorld(corner.worldBounds().max).x, 1200, 0.01);
  // The second margin takes half the height off the top. The panel's upper edge drops to the
  // middle, at world y 0, and the corner anchored to it goes along.
  panel.Margins(0, panel.size().y / 2, 0, 0);
  EXPECT_NEAR(corner.worldBounds().max.y, 0, 1e-4);

  const Rect before = corner.worldBounds();
  // With true the node keeps its place in the world, although its new parent is moved and doubled
  // in scale.
  corner.SetParent(&canvas.Child("scaled").At(40, 70).Scaled(2), true);
  EXPECT_NEAR(corner.worldBounds().min.x, before.min.x, 1e-4);
}

TEST_F(SceneTree, DrawingGoesByLayerThenOrderThenTree) {
  Node& scene = Scenes::Root();
  scene.Child("dialog").Add<Canvas>("Dialog", 0);
  Node& base = scene.Child("base");
  base.Child("lifted").Add<Canvas>("Default", 1);
  base.Child("plain");
  for (const DrawEntry& entry : DrawOrder()) steps.push_back(entry.node->name());
  // "dialog" is first in the tree but its layer puts it last. "lifted" precedes "plain" in the
  // tree, and its order of 1 draws it later.
  EXPECT_THAT(steps, ElementsAre("base", "plain", "lifted", "dialog"));
}

TEST_F(SceneTree, ASubtreeThatSortsAfterAHostGoesWithItUnderWhatFollowsIt) {
  Node& scene = Scenes::Root();
  Node& lifted = scene.Child("base").Child("lifted");
  lifted.Child("inside");
  Node& guide = scene.Child("guide");
  guide.Add<Canvas>("Dialog", 10);
  guide.Child("glow");
  scene.Child("later").Add<Canvas>("Dialog", 10);
  // While it follows a host, its own layer and order do not count. It is drawn after the host's
  // whole subtree, "glow" included, and before "later", which ties with the guide and comes after
  // it in the tree.
  lifted.Add<Canvas>("Default", 3).SortAfter(guide);
  const auto drawn = [&] {
    std::vector<std::string> names;
    for (const DrawEntry& entry : DrawOrder()) names.push_back(entry.node->name());
    return names;
  };
  EXPECT_THAT(drawn(), ElementsAre("base", "guide", "glow", "lifted", "inside", "later"));

  guide.setActive(false);
  // Without its host it falls back on its own "Default" and 3, and returns to the place above
  // "base". The same holds below, once the host is destroyed.
  EXPECT_THAT(drawn(), ElementsAre("base", "lifted", "inside", "later"));
  guide.setActive(true);
  guide.Destroy();
  Frames();
  EXPECT_THAT(drawn(), ElementsAre("base", "lifted", "inside", "later"));
}

// Pads at the same point of the screen let HitTest confirm what the draw order says about the
// topmost node.
class Lifted : public testing_support::PointerTest {
 protected:
  std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (const DrawEntry& entry : DrawOrder()) names.push_back(entry.node->name());
    return names;
  }

  // Members are initialised in the order of their declaration, which puts "base" before "guide" in
  // the tree. The expected lists rely on that.
  Node& lifted = Pad(canvas.Child("base")).Named("lifted");
  Node& guide = canvas.Child("guide");
  Node& dim = Pad(guide, 400).Named("dim");
};

TEST_F(Lifted, ACopyFollowsTheSameHostOrItsCopyAndARefusalChangesNothing) {
  guide.Add<Canvas>("Dialog", 10);
  lifted.Add<Canvas>("Default", 3).SortAfter(guide);
  Node& copy = Copy(lifted, &canvas.Child("other"));
  // The guide lies outside the copied subtree, so the copy follows the same guide and, having
  // joined later, is drawn over the original.
  EXPECT_THAT(Drawn(), ElementsAre("Canvas", "base", "other", "guide", "dim", "lifted", "lifted(Clone)"));
  EXPECT_EQ(HitTest(ScreenPoint(0, 0)), &copy);
  copy.Destroy();
  Frames();
  EXPECT_EQ(HitTest(ScreenPoint(0, 0)), &lifted);

  // Refused because "lifted" would have to be drawn after a part of itself. The argument is made
  // before the call throws, so "inner", and "own" from the next line, do stay in the tree and in
  // the list below.
  EXPECT_THROW(guide.SetParent(&lifted.Child("inner")), std::logic_error);
  EXPECT_THROW(lifted.Get<Canvas>()->SortAfter(lifted.Child("own")), std::logic_error);
  EXPECT_EQ(HitTest(ScreenPoint(0, 0)), &lifted);
  EXPECT_THAT(Drawn(), ElementsAre("Canvas", "base", "other", "guide", "dim", "lifted", "inner", "own"));

  // Copied with its host, which comes later in the tree, it follows the host's copy.
  const Node& twin = Copy(canvas);
  EXPECT_EQ(twin.Find("base/lifted")->Get<Canvas>()->sortsAfter(), twin.Find("guide"));
  // Both guides have the layer "Dialog", so they leave their canvases and are drawn last in tree
  // order, each with its own follower.
  EXPECT_THAT(Drawn(), ElementsAre("Canvas", "base", "other", "Canvas(Clone)", "base", "other", "guide", "dim",
                                   "lifted", "inner", "own", "guide", "dim", "lifted", "inner", "own"));
}

// Three followers, each with its host inside the next.
TEST_F(Lifted, NoLoopOfHostsClosesAndOneHostsFollowersGoInTheOrderTheyBeganTo) {
  Node& a = canvas.Child("a");
  Node& b = canvas.Child("b");
  Node& c = canvas.Child("c");
  Node& inA = Pad(a).Named("inA");
  Node& inB = Pad(b).Named("inB");
  Node& inC = Pad(c).Named("inC");
  Canvas& sortA = a.Add<Canvas>();
  Canvas& sortB = b.Add<Canvas>();
  Canvas& sortC = c.Add<Canvas>();
  // From here a follows b, through inB. Letting b follow inA would close a loop of two. Once b
  // follows inC, letting c follow inA would close one of three.
  sortA.SortAfter(inB);
  EXPECT_THROW(sortB.SortAfter(inA), std::logic_error);
  sortB.SortAfter(inC);
  c.setActive(false);  // Refused though hidden, or showing it would close the loop.
  EXPECT_THROW(sortC.SortAfter(inA), std::logic_error);
  c.setActive(true);
  // A loop can also close through a change of parent: c, with b's host in it, would lie inside a,
  // which already comes after b.
  EXPECT_THROW(c.SetParent(&inA), std::logic_error);
  EXPECT_THAT(Drawn(), ElementsAre("Canvas", "base", "lifted", "guide", "dim", "c", "inC", "b", "inB", "a", "inA"));
  EXPECT_EQ(HitTest(ScreenPoint(0, 0)), &inA);

  // A root's followers come after its top-level nodes, and one that changes host after the new host's others.
  Pad(Scenes::Root().Child("top")).Named("cover");
  sortC.SortAfter(Scenes::Root());
  sortA.SortAfter(Scenes::Root());
  // Naming the host it already has does not send it to the back, so c stays ahead of a. Its
  // follower b is drawn along with it, right after inC.
  sortC.SortAfter(Scenes::Root());
  EXPECT_THAT(Drawn(), ElementsAre("Canvas", "base", "lifted", "guide", "dim", "top", "cover", "c", "inC", "b", "inB",
                                   "a", "inA"));
  EXPECT_EQ(HitTest(ScreenPoint(0, 0)), &inA);
}

// Random changes to a small tree, any node a host: a refused one changes nothing, and each active node shows once.
TEST_F(SceneTree, NoChangesDrawAnActiveNodeTwiceOrNowhere) {
  // The fixed seed and the plain remainders below give the same sequence of choices in each run,
  // so a reported step can be found again.
  std::mt19937 random(7);
  std::vector<Ref<Node>> nodes;
  const auto make = [&](Node& parent) { nodes.emplace_back(parent.Child("n").Add<Canvas>().node()); };
  // Forgets nodes that are gone or about to go, and makes one if none is left, so the remainder is
  // never taken by zero.
  const auto pick = [&]() -> Node& {
    std::erase_if(nodes, [](const Ref<Node>& node) { return !node || node->isDoomed(); });
    if (nodes.empty()) make(Scenes::Root());
    return *nodes[random() % nodes.size()];
  };
  const auto drawn = [] {
    std::vector<const Node*> nodes;
    for (const DrawEntry& entry : DrawOrder()) nodes.push_back(entry.node);
    return nodes;
  };
  // Takes itself as a parameter because a lambda cannot name itself. The root is not counted, as
  // it does not appear in the draw order either.
  const auto active = [](const Node& root, const auto& self) -> std::size_t {
    std::size_t count = 0;
    for (const Node* child : root.children()) count += child->activeInTree() + self(*child, self);
    return count;
  };
  for (int step = 0; step < 3000; ++step) {
    Node& node = pick();
    // In seven of eight cases another picked node, which may be the same one or lie beneath it,
    // otherwise one of the two roots.
    Node& other = random() % 8 ? pick() : random() % 2 ? Scenes::Root() : Scenes::KeptRoot();
    // Taken after both picks, since a pick can add a node of its own.
    const auto before = drawn();
    try {
      switch (random() % 6) {
        case 0:
          make(node);
          break;
        case 1:
          node.SetParent(&other);
          break;
        case 2:
          node.Get<Canvas>()->SortAfter(other);
          break;
        case 3:
          node.setActive(!node.active());
          break;
        case 4:
          // Copying a subtree can multiply the nodes, so it stops above 40. Destroying needs more
          // than 12, which keeps enough of them to form hosts and loops.
          if (nodes.size() > 40) break;
          for (const Canvas* copied : Copy(node, &other).GetAllInChildren<Canvas>()) nodes.emplace_back(copied->node());
          break;
        default:
          // The condition covers only the destruction; the frame runs in either case.
          if (nodes.size() > 12) node.Destroy();
          Frames();
      }
    } catch (const std::logic_error&) {
      ASSERT_EQ(drawn(), before) << "step " << step;
    }
    std::vector<const Node*> sorted = drawn();
    std::ranges::sort(sorted);
    // Sorting brings equal pointers together, and unique() returns the surplus ones. With none of
    // those, equal counts below mean that no active node is missing.
    ASSERT_EQ(std::ranges::unique(sorted).size(), 0u) << "drawn twice at step " << step;
    ASSERT_EQ(sorted.size(), active(Scenes::Root(), active) + active(Scenes::KeptRoot(), active))
        << "drawn nowhere at step " << step;
  }
}

TEST_F(SceneTree, ListenersEndWithTheirOwnersAndMayChangeTheEvent) {
  Event<> event;
  Node& owner = Scenes::Root().Child("owner");
  event.Subscribe(owner, [&] { steps.emplace_back("owned"); });
  Subscription once = event.Subscribe([&] {
    // The first call records "owned", and a listener added during a call waits for the next one.
    // By the second call the owner and `once` are gone, so only "late" is added.
    event.Unsubscribe(once);
    event.Subscribe([&] { steps.emplace_back("late"); });
  });
  event();
  owner.Destroy();
  Frames();
  event();
  EXPECT_THAT(steps, ElementsAre("owned", "late"));
}

}  // namespace
}  // namespace engine
