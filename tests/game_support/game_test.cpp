/*
 * Runs the game inside a test: it starts and ends the driver, writes a save for it to begin from,
 * and waits, taps and looks at the screen on the test's behalf. LaunchAt fills the prefs and goes
 * through Relaunch to Launch, which first quits the game that is running. Waiting advances the
 * game by frames of 1/60 s until a condition holds or patience runs out. The layout checks compare
 * the rectangles that the screen command reports.
 */
#include "game_support/game_test.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "engine/ui/draw_order.h"
#include "game/managers.h"

namespace Lexivo {
namespace {

// 1800 frames of 1/60 s, or 30 seconds of the game's time.
constexpr int kPatienceFrames = 30 * 60;
constexpr float kSteadyPixels = 3;
constexpr double kCurtainSeconds = 1;
constexpr double kPopInSeconds = 0.5;
constexpr char kToastPlate[] = "GameManager/GameMessage/Message/EmptyText/Image";
constexpr char kPraise[] = "Canvas/Combos/Combo/Image";

// Whether two of the `screen` command's rectangles, [x, y, width, height], share a pixel.
bool Overlap(const nlohmann::json& a, const nlohmann::json& b) {
  for (const int axis : {0, 1}) {
    const int aLow = a[axis], bLow = b[axis], aSize = a[axis + 2], bSize = b[axis + 2];
    // Rectangles that only touch share no pixel: one from 0 with size 10 ends before one that
    // starts at 10, as 10 >= 0 + 10.
    if (aLow >= bLow + bSize || bLow >= aLow + aSize) return false;
  }
  return true;
}

}  // namespace

// Makes the check for error lines apply to every test, including those that never call Quit
// themselves.
GameTest::~GameTest() { Quit(); }

void GameTest::Quit() {
  if (!driver) return;
  driver->Quit();
  // Taken after the game has quit, so that errors from its shutdown count too, and before the
  // driver that holds them is destroyed.
  EXPECT_THAT(driver->TakeErrors(), testing::IsEmpty()) << "unexpected error lines";
  driver.reset();
}

void GameTest::Launch() {
  Quit();
  driver = std::make_unique<Driver>(options);
  // The prefs are handed over only once. A later Relaunch then starts from what the game itself
  // has saved.
  options.prefs.clear();
}

void GameTest::LaunchAt(const Save& save) {
  options.prefs = save.prefs;
  // Inserting leaves keys that are already there alone, so a test's own prefs win over these
  // defaults. Chapter and level count from 1 in a Save and from 0 here: chapter 7 is stored as 6.
  options.prefs.insert({{"UNLOCK_SECTION_INDEX", save.chapter - 1},
                        {"UNLOCK_LEVEL_INDEX", save.level - 1},
                        {"COINS", save.coins},
                        {"IS_CCPA_ACCEPTED", 1},
                        {"LAST_LOGIN_NET_TIME", options.now},
                        {"SHOULD_SHOW_DAILY_LOTTERY_INLEVEL", 0}});
  Relaunch();
}

void GameTest::Relaunch() {
  Launch();
  WaitUntil([] { return Scenes::ActiveName() == "Home" || Scenes::ActiveName() == "Game"; }, "the end of loading");
  Wait(kCurtainSeconds);
}

void GameTest::WaitUntil(const std::function<bool()>& condition, const std::string& what) {
  for (int frame = 0; frame < kPatienceFrames; ++frame) {
    // Asked before the first wait, so a condition that already holds takes no game time.
    if (condition()) return;
    Wait(1.0 / 60);
  }
  throw std::runtime_error("waited in vain for " + what + " in the scene " + Scenes::ActiveName() + " with dialogs " +
                           testing::PrintToString(driver->Dialogs()));
}

void GameTest::WaitForScene(const std::string& name) {
  WaitUntil([&] { return Scenes::ActiveName() == name && !GameManager::gameScene->loadingScene(); }, name);
  Wait(kCurtainSeconds);
}

void GameTest::WaitForDialog(const std::string& name) {
  WaitUntil([&] { return Showing(name); }, name);
  Wait(kPopInSeconds);
}

bool GameTest::Showing(const std::string& dialog) const { return std::ranges::count(driver->Dialogs(), dialog) > 0; }

void GameTest::Tap(const std::string& what) {
  // A control that is still flying in would be gone from under the finger when it lifts.
  std::optional<Vec2> last;
  const auto isSteady = [&] {
    const Node* node = Driver::FindTappable(what);
    // Needs the control in two looks in a row, less than 3 pixels apart. The first look always
    // fails for want of an earlier one, and a look that finds nothing starts the count again.
    const auto before = std::exchange(last, node ? std::optional(Driver::CenterOf(*node)) : std::nullopt);
    return before && last && std::hypot(last->x - before->x, last->y - before->y) < kSteadyPixels;
  };
  WaitUntil(isSteady, "a tappable " + what);
  // Set for certain, since isSteady holds only when the latest look found the control.
  driver->Tap(*last);
}

void GameTest::Spell(const std::string& word) {
  if (!driver->Spell(word)) throw std::runtime_error("the wheel cannot spell " + word);
}

bool GameTest::ShowsText(const std::string& text) {
  return std::ranges::any_of(DrawOrder(), [&](const DrawEntry& entry) {
    return entry.graphic && entry.graphic->PlainText().find(text) != std::string::npos;
  });
}

// Takes over as the beginning of a path, which brings in its child nodes, but parts as text
// anywhere in a path. It compares rectangles alone, not the order of drawing, and gives an empty
// list if nothing matches over.
std::vector<std::string> GameTest::Covered(const std::string& over, const std::vector<std::string>& parts) {
  const nlohmann::json nodes = ScreenNodes();
  const auto isOver = [&](const nlohmann::json& node) { return node["path"].get<std::string>().starts_with(over); };
  std::vector<std::string> covered;
  for (const auto& node : nodes) {
    const std::string path = node["path"];
    const bool wanted = std::ranges::any_of(parts, [&](const auto& part) { return path.find(part) != path.npos; });
    const auto overlaps = [&](const nlohmann::json& top) { return isOver(top) && Overlap(top["rect"], node["rect"]); };
    if (wanted && std::ranges::any_of(nodes, overlaps)) covered.push_back(path);
  }
  return covered;
}

std::vector<std::string> GameTest::UnderTheToast(const std::vector<std::string>& parts) {
  const auto isPlate = [](const nlohmann::json& node) { return node["path"] == kToastPlate; };
  // Without a toast, Covered would return an empty list, which a test would read as nothing being
  // hidden.
  if (!std::ranges::any_of(ScreenNodes(), isPlate)) throw std::runtime_error("no toast shows");
  return Covered(kToastPlate, parts);
}

std::vector<std::string> GameTest::UnderThePraise(const std::vector<std::string>& parts) {
  const auto isPraise = [](const nlohmann::json& node) { return node["path"] == kPraise; };
  if (!std::ranges::any_of(ScreenNodes(), isPraise)) throw std::runtime_error("no praise shows");
  return Covered(kPraise, parts);
}

GameTest::FootTurns GameTest::WatchTheFootOfTheBoard(double seconds, const std::vector<std::string>& inSight) {
  constexpr double kFrame = 1.0 / 60;
  FootTurns turns;
  // Adds a frame's length for each frame in which a plate shows, so a toast seen in 30 frames
  // counts as 0.5 s.
  for (double at = 0; at < seconds; at += kFrame) {
    SCOPED_TRACE(testing::Message() << "after " << at << " s");
    const nlohmann::json nodes = ScreenNodes();
    const auto shows = [&](const char* path) {
      return std::ranges::any_of(nodes, [&](const auto& node) { return node["path"] == path; });
    };
    const bool toast = shows(kToastPlate), praise = shows(kPraise);
    EXPECT_FALSE(toast && praise) << "the toast and the praise show at once";
    if (toast) {
      turns.toast += kFrame;
      EXPECT_THAT(Covered(kToastPlate, inSight), testing::IsEmpty());
    }
    if (praise) {
      turns.praise += kFrame;
      EXPECT_THAT(Covered(kPraise, inSight), testing::IsEmpty());
    }
    driver->Wait(kFrame);
  }
  return turns;
}

nlohmann::json GameTest::ScreenNodes() { return nlohmann::json::parse(RunCommand(*driver, "screen"))["nodes"]; }

int GameTest::Coins() { return GameManager::playerData->coin(); }

std::string GameTest::TakeCallsAsText() {
  std::string text;
  // Gives one line for each call, without its method name, and empties the driver's record.
  for (const Driver::BridgeCall& call : driver->TakeCalls()) text += call.argumentsJson + "\n";
  return text;
}

}  // namespace Lexivo
