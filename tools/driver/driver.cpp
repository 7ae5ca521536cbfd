/*
 * Turns the acts of a player or a phone into engine calls and runs a frame after each touch, back
 * press or typed text, so that the game has dealt with one before the next comes. Points arrive in
 * the screenshot's pixels and are flipped for Input, and CenterOf gives a node's middle in the
 * same pixels, so its result can go straight to Tap. Observers, set before the launch so that its
 * events count too, fill lists that the Take methods hand over and empty. The mutex guards the
 * calls and the errors.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

#include "app/launch.h"
#include "driver/frame_hooks.h"
#include "driver/screen_report.h"
#include "engine/audio/audio.h"
#include "engine/bridge/bridge.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/net/http.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw_order.h"
#include "game/dialog/game_diglog.h"
#include "game/manager/game_manager.h"

namespace Lexivo {
namespace {

// Between the screenshot's y, which points down, and the engine's.
Vec2 Flip(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

// The fields start at zero because strptime sets only those that its format names.
DateTime ParseDateTime(const std::string& text) {
  std::tm fields{};
  const char* end = strptime(text.c_str(), "%F %T", &fields);
  // strptime gives null on a mismatch, or else the place where it stopped, so "2026-03-05
  // 10:00:00x" fails on the rest of the text.
  if (!end || *end) throw std::invalid_argument("not a date and time: " + text);
  // timegm applies no time zone, so 10:00:00 stays 10:00:00 on a machine set to any zone.
  return DateTime(std::chrono::seconds(timegm(&fields)));
}

// A variant holds one type at a time, so one of the three branches runs and the value keeps its
// type in the store.
void Store(const std::string& key, const Prefs::Value& value) {
  if (const auto* number = std::get_if<int>(&value)) Prefs::SetInt(key, *number);
  if (const auto* number = std::get_if<float>(&value)) Prefs::SetFloat(key, *number);
  if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::ranges::find(list, item) != list.end();
}

// The whole text must match: "Play" does not find a label that reads "Play now".
bool Shows(const Node& node, const std::string& text) {
  return std::ranges::any_of(node.GetAllInChildren<Graphic>(),
                             [&](const Graphic* graphic) { return graphic->isLive() && graphic->PlainText() == text; });
}

// Looks for a LetterBlock whose name ends in an underscore and the letter, case included. Tiles
// are told apart by their centres, so a letter that comes twice in a word needs two tiles.
const Node* FindTile(char letter, const std::vector<Vec2>& taken) {
  for (const DrawEntry& entry : DrawOrder()) {
    const Node& node = *entry.node;
    if (!node.name().ends_with(std::string{'_', letter}) || !Contains(ComponentNames(node), "LetterBlock")) continue;
    if (std::ranges::find(taken, Driver::CenterOf(node)) == taken.end()) return &node;
  }
  return nullptr;
}

}  // namespace

Driver::Driver(const Options& options) {
  // Parsed first, so that a bad date throws before anything is observed or launched.
  const DateTime now = ParseDateTime(options.now);
  Observe();
  application_ = Launch({.packageDir = options.packageDir,
                         .dataDir = options.dataDir,
                         .settingsFile = options.settingsFile,
                         .screenSize = options.size,
                         .seed = options.seed,
                         .simulatedNow = now});
  // The prefs go in between the launch and the first scene, so that the scene already finds them.
  for (const auto& [key, value] : options.prefs) Store(key, value);
  // As a window does while it opens.
  application_->LoadFirstScene();
  Renderer::UnpackAheadWhatIsShown();
  Frame();
}

Driver::~Driver() { Quit(); }

// Once application_ is empty HasQuit holds and Frame does nothing. A second call, such as the
// destructor's after an explicit Quit, has no effect.
void Driver::Quit() { application_.reset(); }

void Driver::Observe() {
  Console::Listen([this](const ConsoleLine& line) {
    const std::lock_guard lock(mutex_);
    if (line.severity == Severity::Error) errors_.push_back(line.text);
    // An exception keeps its stack trace below its text; severities other than these two are
    // dropped.
    if (line.severity == Severity::Exception) errors_.push_back(line.text + "\n" + line.stackTrace);
  });
  Bridge::SetObserver([this](const Bridge::Call& call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back({call.class_name, call.method, Bridge::Value::Array(call.args.values()).ToJson()});
  });
  Audio::OnClipStarted().Subscribe([this](const AudioClip& clip) { sounds_.push_back(clip.name); });
}

void Driver::Frame(double seconds) {
  // Keeps application_ from being used after Quit, and the hooks from being raised for a frame
  // that does not run.
  if (HasQuit()) return;
  FrameHooks::OnBegin()();
  application_->RunFrame(seconds, onDraw);
  FrameHooks::OnEnd()();
}

void Driver::Wait(double seconds, int framesPerSecond) {
  // Counts whole frames, so that no rounding error builds up: 0.1 seconds at 60 frames a second is
  // 6 frames, and 0.001 seconds is none. HasQuit is asked again each time because a frame may end
  // the game.
  for (auto left = std::llround(seconds * framesPerSecond); left > 0 && !HasQuit(); --left)
    Frame(1.0 / framesPerSecond);
}

void Driver::Down(Vec2 point) {
  Input::FeedDown(Flip(point));
  Frame();
}

void Driver::Move(Vec2 point) {
  Input::FeedMove(Flip(point));
  Frame();
}

void Driver::Up() {
  Input::FeedUp();
  Frame();
}

// The touch and its release fall in two frames, so the game sees the finger down before it goes
// up.
void Driver::Tap(Vec2 point) {
  Down(point);
  Up();
}

void Driver::Back() {
  Input::FeedBack();
  Frame();
}

void Driver::Type(const std::string& text) {
  Input::FeedText(text);
  Frame();
}

const Node* Driver::FindTappable(const std::string& what) {
  const std::vector<Node*> nodes = ActiveNodes();
  // Searches from the end of the drawing order, since what is drawn last lies in front.
  const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node* node) {
    return IsTappable(*node) && (node->name() == what || Contains(ComponentNames(*node), what) || Shows(*node, what));
  });
  return found == nodes.rend() ? nullptr : *found;
}

bool Driver::Press(const std::string& what) {
  const Node* node = FindTappable(what);
  if (node) Tap(CenterOf(*node));
  // Only compares the pointer, as the frames that Tap ran may have destroyed the node.
  return node != nullptr;
}

// Finds every tile before it touches the first, so a missing letter leaves the wheel alone. A word
// of four letters takes five frames: one down, three moves and one up.
bool Driver::Spell(const std::string& word) {
  std::vector<Vec2> path;
  for (const char letter : word) {
    const Node* tile = FindTile(letter, path);
    if (!tile) return false;
    path.push_back(CenterOf(*tile));
  }
  if (path.empty()) return false;
  Down(path.front());
  for (std::size_t i = 1; i < path.size(); ++i) Move(path[i]);
  Up();
  return true;
}

void Driver::SetPaused(bool paused) { application_->SetPaused(paused); }

void Driver::SetClock(const std::string& dateTime) { Clock::Simulate(ParseDateTime(dateTime)); }

void Driver::SetNetwork(bool reachable) {
  Http::SetReachability(reachable ? Http::Reachability::kLocalNetwork : Http::Reachability::kNone);
}

void Driver::SetAds(host::AdSupply supply) { host::SetAdSupply(supply); }

void Driver::Shot(const std::string& pngFile, float scale) {
  std::ofstream out(pngFile, std::ios::binary);
  // The flush brings a write error out here, where it can still be thrown; the stream's destructor
  // would swallow it. A file that could not be opened fails the same test.
  if (!(out << Renderer::CaptureScreen(scale).EncodePng() << std::flush))
    throw std::runtime_error("cannot write " + pngFile);
}

// True after Quit as well as when the game itself has asked to end.
bool Driver::HasQuit() const { return !application_ || Application::IsQuitting(); }

std::vector<std::string> Driver::Dialogs() const {
  std::vector<std::string> names;
  for (const Dialog* dialog : GameManager::gameDialog->ShowingDialogs()) names.push_back(dialog->node().name());
  if (const InputCapture* overlay = InputCapture::Current()) names.push_back(overlay->node().name());
  return names;
}

Vec2 Driver::CenterOf(const Node& node) { return Flip(Screen::FromWorld(node.worldBounds().center())); }

std::vector<Driver::BridgeCall> Driver::TakeCalls() {
  const std::lock_guard lock(mutex_);
  // Hands over the old list and leaves an empty one under a single lock, so no call is lost or
  // given twice.
  return std::exchange(calls_, {});
}

std::vector<std::string> Driver::TakeSounds() { return std::exchange(sounds_, {}); }

std::vector<std::string> Driver::TakeErrors() {
  const std::lock_guard lock(mutex_);
  return std::exchange(errors_, {});
}

}  // namespace Lexivo
