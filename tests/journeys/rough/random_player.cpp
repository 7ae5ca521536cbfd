/*
 * Plays the game at random from a seed and throws as soon as something looks wrong. Play repeats
 * Act, which rolls one action, may wait a little, and then checks the errors, the player's
 * progress and whether the screen still changes. Actions end up as text commands in Do, which can
 * also write them to a script. When the game quits, Do throws GameOver from however deep it is,
 * and Play catches it; other exceptions go on to the caller.
 */
#include "journeys/rough/random_player.h"

#include <fmt/chrono.h>
#include <fmt/ranges.h>

#include "driver/commands.h"
#include "driver/screen_report.h"
#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "engine/scene/scenes.h"
#include "game/managers.h"
#include "game_support/snake_player.h"
#include "journeys/rough/answers.h"
#include "meta/menus/share_button.h"
#include "modes/snake/snake_controller.h"

namespace Lexivo {
namespace {

// By then every control has been tapped many times, and the back key pressed.
constexpr int kMostActionsOnOneScreen = 700;
constexpr int kMostActionsWithCoinsInFlight = 100;

// Cuts an action short: once the game has quit there is nothing left to look at.
struct GameOver {};

// The driver gives an exception line with its stack trace below it.
bool IsException(const std::string& line) { return line.find('\n') != std::string::npos; }

// Heights are counted from opposite edges by the driver's commands and by HitTest and SnakePlayer.
// On a screen 1000 high, 200 becomes 800, and flipping again gives 200 back.
Vec2 Flip(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

bool SnakeIsRunning() { return Scenes::ActiveName() == "Snake" && !Snake::Controller().isGameOver; }

// Looks up through the parents, since the node that is hit may be a part inside the button.
bool IsOnShareButton(Vec2 point) {
  const Node* hit = HitTest(Flip(point));
  return hit && hit->GetInParents<ShareButton>();
}

}  // namespace

RandomPlayer::RandomPlayer(Driver& driver, std::uint64_t seed, std::ostream* script)
    : driver_(driver), dice_(seed), script_(script) {}

int RandomPlayer::Play(int actions) {
  int done = 0;
  try {
    for (; done < actions; ++done) Act();
  } catch (const GameOver&) {
    // The throw skipped the loop's own increment, and the action that quit the game counts as
    // done.
    ++done;
  }
  driver_.Quit();
  // Quitting may bring up errors of its own, after the last check in Act.
  CheckErrors();
  return done;
}

void RandomPlayer::Act() {
  using Self = RandomPlayer;
  // The shares must add up to 100, or some rolls would choose no action.
  static constexpr std::pair<int, void (Self::*)()> kPercentages[] = {
      {30, &Self::TapControl},     {27, &Self::Answer},        {3, &Self::Struggle},      {7, &Self::DoubleTap},
      {6, &Self::TapAnywhere},     {9, &Self::Drag},           {4, &Self::Back},          {1, &Self::Type},
      {2, &Self::JumpClock},       {2, &Self::LeaveAndReturn}, {1, &Self::ChangeNetwork}, {1, &Self::ChangeAds},
      {1, &Self::ChangeFrameRate}, {6, &Self::Linger}};
  int roll = dice_.Int(0, 100);
  for (const auto& [share, action] : kPercentages) {
    // A roll of 58 drops to 28 after TapControl and to 1 after Answer, then to -2 at Struggle,
    // which is the action taken.
    if ((roll -= share) >= 0) continue;
    (this->*action)();
    break;
  }
  Wait(dice_.Among({0.0, 0.0, 0.07, 0.2, 0.5}));

  driver_.TakeCalls();
  driver_.TakeSounds();
  CheckErrors();
  CheckProgress();
  CheckWayOn();
}

void RandomPlayer::TapControl() { DoAt("tap", AnyControl()); }
void RandomPlayer::TapAnywhere() { DoAt("tap", AnyPoint()); }
void RandomPlayer::Type() { Do(dice_.Among({"type hello", "type a@b.c", "type <b>{0}%s é✝"})); }
void RandomPlayer::ChangeNetwork() { Do(dice_.OneIn(3) ? "network off" : "network on"); }
void RandomPlayer::ChangeAds() { Do(dice_.Among({"ads fill", "ads fill", "ads none", "ads fail"})); }
void RandomPlayer::ChangeFrameRate() { framesPerSecond_ = dice_.Among({15, 15, 24, 30, 30, 60, 90, 120}); }
void RandomPlayer::Linger() { Wait(dice_.Among({1, 1, 2, 6})); }

// Twice on one control, or on two that showed together.
void RandomPlayer::DoubleTap() {
  const Vec2 first = AnyControl(), second = dice_.OneIn(2) ? first : AnyControl();
  DoAt("tap", first);
  DoAt("tap", second);
}

void RandomPlayer::Drag() {
  DoAt("down", dice_.OneIn(2) ? AnyControl() : AnyPoint());
  for (int moves = dice_.Int(1, 6); moves > 0; --moves) {
    DoAt("move", dice_.OneIn(2) ? AnyControl() : AnyPoint());
    if (dice_.OneIn(4)) Wait(0.2);
    // Now and then the back key or a pause comes while the finger is still down.
    if (dice_.OneIn(30)) dice_.OneIn(2) ? Back() : LeaveAndReturn();
  }
  Do("up");
}

// A few right answers in a row, or levels would seldom be won before they are left.
void RandomPlayer::Answer() {
  // One time in four the snake is left to run unsteered. With a dialog over it the code goes on
  // below, where RightAnswers has nothing for this scene and a control is tapped instead.
  if (SnakeIsRunning() && driver_.Dialogs().empty()) return dice_.OneIn(4) ? Wait(20) : SteerSnake();
  if (Scenes::ActiveName() == "Home" && driver_.Dialogs().empty()) return Do("press More Games");
  for (int answers = dice_.Int(1, 4); answers > 0; --answers) {
    // Asked anew for each answer, because the one before may have changed the puzzle or the scene.
    const std::vector<std::string> commands = RightAnswers();
    if (commands.empty()) return TapControl();
    Do(dice_.Among(commands));
  }
}

// Wrong words in a row, which is when the game offers help.
void RandomPlayer::Struggle() {
  const LevelBean* level = GameManager::gameLevel->CurrentLevel();
  if (!level || Scenes::ActiveName() != "Game") return TapControl();
  std::string letters = level->letters;
  for (int tries = dice_.Int(1, 10); tries > 0; --tries) {
    // Swapping keeps to the letters of the level and only changes their order. The first letter
    // may be swapped with itself, which leaves the word as it was.
    std::swap(letters.front(), letters[dice_.Int(0, static_cast<int>(letters.size()))]);
    Do("spell " + letters);
  }
  Linger();
}

void RandomPlayer::SteerSnake() {
  DoAt("down", Screen::Size() * Vec2(0.5f, 0.85f));
  // The snake is looked at again before each move, as the game may end, or the scene change, while
  // the finger is down.
  for (int frames = dice_.Among({30, 300, 5000}); frames > 0 && SnakeIsRunning(); --frames) {
    DoAt("move", Flip(SnakePlayer::BestFingerPoint()));
  }
  Do("up");
}

void RandomPlayer::Back() {
  // Here the back key would end the whole run, so it is let through only one time in thirty.
  const bool wouldQuit = Scenes::ActiveName() == "Home" && !GameManager::gameDialog->IsDialogShowing();
  if (!wouldQuit || dice_.OneIn(30)) Do("back");
}

void RandomPlayer::LeaveAndReturn() {
  Do("pause");
  Wait(dice_.Among({0, 1, 40}));
  if (dice_.OneIn(4)) JumpClock();
  Do("resume");
}

void RandomPlayer::JumpClock() {
  // In hours: from one hour to 40 days ahead, and also back, as when a player sets the clock. A
  // jump of 49 hours passes at least two midnights.
  const std::chrono::hours jump(dice_.Among({1, 5, 24, 24, 49, 24 * 40, -1, -24, -24 * 40}));
  const std::time_t then = floor<std::chrono::seconds>(Clock::Now() + jump).time_since_epoch().count();
  Do(fmt::format("clock {:%F %T}", fmt::gmtime(then)));
}

void RandomPlayer::Do(const std::string& command) {
  // Written and flushed before the command runs, so that after a crash the script's last line is
  // the command that caused it.
  if (script_) *script_ << command << std::endl;
  RunCommand(driver_, command);
  if (driver_.HasQuit()) throw GameOver();
}

void RandomPlayer::DoAt(const char* command, Vec2 point) {
  // Sharing draws the screen, which takes as long as thousands of other actions.
  if (IsOnShareButton(point) && !dice_.OneIn(300)) point = {0, 0};
  Do(fmt::format("{} {:.0f} {:.0f}", command, point.x, point.y));
}

void RandomPlayer::Wait(double seconds) {
  // Zero sends no command, so the next action follows without a wait.
  if (seconds > 0) Do(fmt::format("wait {} {}", seconds, framesPerSecond_));
}

Vec2 RandomPlayer::AnyPoint() {
  const Vec2 size = Screen::Size();
  return {dice_.Int(0, static_cast<int>(size.x)), dice_.Int(0, static_cast<int>(size.y))};
}

Vec2 RandomPlayer::AnyControl() {
  std::vector<Node*> controls = ActiveNodes();
  std::erase_if(controls, [](const Node* node) { return !IsTappable(*node); });
  // On a screen with nothing to tap, any point will do, so callers always get one.
  return controls.empty() ? AnyPoint() : Driver::CenterOf(*dice_.Among(controls));
}

void RandomPlayer::CheckErrors() {
  for (const std::string& line : driver_.TakeErrors()) {
    // A damaged game may well report errors, so then only exceptions count as a failure.
    if (IsException(line) || !gameIsDamaged) throw std::runtime_error("error line: " + line);
  }
}

void RandomPlayer::CheckProgress() {
  const PlayerData& player = *GameManager::playerData;
  const std::pair frontier(player.unlockSectionIndex(), player.unlockLevelIndex());
  // Stores the new frontier while comparing it with the old. Pairs compare the chapter first, so
  // going from chapter 3, level 19 to chapter 4, level 0 is a step forward.
  if (frontier < std::exchange(frontier_, frontier)) throw std::runtime_error("the frontier moved back");
  // The stored value, since PlayerData would hide a negative one.
  if (!gameIsDamaged && Prefs::GetInt(PlayerData::PLAYER_COIN) < 0) throw std::runtime_error("negative balance");
  // Counts actions in a row that end with coins pending; a single one without them starts the
  // count again.
  actionsWithCoinsInFlight_ = player.pendingCoins() > 0 ? actionsWithCoinsInFlight_ + 1 : 0;
  if (actionsWithCoinsInFlight_ > kMostActionsWithCoinsInFlight) throw std::runtime_error("coins never landed");
}

void RandomPlayer::CheckWayOn() {
  // A screen is the list of its dialogs with the scene's name at the end, so opening or closing a
  // dialog counts as a change.
  std::vector<std::string> screen = driver_.Dialogs();
  screen.push_back(Scenes::ActiveName());
  reached_.insert(screen.begin(), screen.end());
  // Each different screen is drawn once, when it is first met.
  if (!drawInto.empty() && drawn_.insert(screen).second) Do("shot " + drawInto);
  // A new screen starts at 0, so the failure comes with the 701st action in a row that leaves it
  // the same.
  actionsOnScreen_ = screen == screen_ ? actionsOnScreen_ + 1 : 0;
  screen_ = std::move(screen);
  if (actionsOnScreen_ > kMostActionsOnOneScreen) throw std::runtime_error(fmt::format("no way on from {}", screen_));
}

}  // namespace Lexivo
