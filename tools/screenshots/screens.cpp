/*
 * Knows how to bring the game to each screen by name. SaveFor gives the prefs to launch with, and
 * Reach then waits for the launch, loads the scene and runs the steps that play up to the screen.
 * Both ask RouteTo, so the save and the steps belong together. A name without a route of its own
 * is taken for a dialog, which is opened directly over a scene chosen by the start of its name.
 */
#include "screenshots/screens.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/scene/scenes.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "game/wheel/letter_block.h"
#include "game/wheel/letter_content.h"
#include "game_support/challenge_player.h"
#include "game_support/snake_player.h"
#include "modes/daily/game_daily_puzzle_level.h"
#include "modes/quiz/quiz_controller.h"

namespace Lexivo {
namespace {

constexpr double kSceneSeconds = 4;
constexpr double kDialogSeconds = 1.6;
// Rounds of 0.1 seconds in WaitUntil, so it gives up after 60 seconds of the game's time.
constexpr int kPatienceTenths = 600;

// A late chapter has full grids, the banner and every side mode.
const Prefs::Values kVeteran = {{"IS_CCPA_ACCEPTED", 1},
                                {"UNLOCK_SECTION_INDEX", 60},
                                {"UNLOCK_LEVEL_INDEX", 8},
                                {"LAST_COMPLETE_WISDOM", 59},
                                {"CURRENT_CHALLENGE_INDEX", 5},
                                {"CURRENT_DAILY_INDEX", 3},
                                {"LAST_LOGIN_NET_TIME", "2026-03-05 09:00:00"}};

// Chapters and levels count from 1 here and from 0 in the prefs: AtLevel(9, 4) stores 8 and 3,
// with 7 as the last wisdom completed. In chapter 1 that last value is -1, as no chapter comes
// before it.
Prefs::Values AtLevel(int chapter, int level) {
  return {{"UNLOCK_SECTION_INDEX", chapter - 1},
          {"UNLOCK_LEVEL_INDEX", level - 1},
          {"LAST_COMPLETE_WISDOM", chapter - 2},
          {"SHOULD_SHOW_DAILY_LOTTERY_INLEVEL", 0},
          {"REMOVE_ADS", 1}};
}

using Step = std::function<void(Driver&)>;

Step Pause(double seconds) {
  // Captures by value, as the steps are kept in a table and run long after this function has
  // returned.
  return [=](Driver& driver) { driver.Wait(seconds); };
}

// Tests before it waits, so a condition that already holds costs no frame. The rounds are counted,
// not the frames, so the loop also ends when the game has quit and Wait does nothing.
void WaitUntil(Driver& driver, const std::function<bool()>& condition, const std::string& what) {
  for (int tenth = 0; !condition(); ++tenth) {
    if (tenth == kPatienceTenths) throw std::runtime_error("waited in vain for " + what);
    driver.Wait(0.1);
  }
}

Step Await(const std::string& dialog, double seconds = kDialogSeconds) {
  return [=](Driver& driver) {
    WaitUntil(
        driver, [&] { return std::ranges::count(driver.Dialogs(), dialog) > 0; }, dialog);
    // The dialog counts as showing from the moment it is listed; this leaves time for it to settle
    // before the next step or the picture.
    driver.Wait(seconds);
  };
}

// Waits for the target to appear, gives it 0.6 seconds to come to rest, and lets Driver::Press
// look it up afresh, since it may have moved or been replaced meanwhile. The last wait is for
// whatever the tap opens.
Step Press(const std::string& what) {
  return [=](Driver& driver) {
    WaitUntil(
        driver, [&] { return Driver::FindTappable(what) != nullptr; }, what);
    driver.Wait(0.6);
    driver.Press(what);
    driver.Wait(kDialogSeconds);
  };
}

void SpellAll(Driver& driver, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    driver.Spell(word);
    // Gives the game time to take in a word before the next touch.
    driver.Wait(0.8);
  }
}

const std::vector<std::string>& Answers() { return GameManager::gameLevel->CurrentLevel()->answerList(); }
void WinLevel(Driver& driver) { SpellAll(driver, Answers()); }
// The level must have at least three answers.
void FindThreeWords(Driver& driver) { SpellAll(driver, {Answers().begin(), Answers().begin() + 3}); }
void WinDaily(Driver& driver) { SpellAll(driver, GameManager::gameDaily->CurrentLevel()->words); }

// Leaves the finger on the last letter but one of the longest word.
void BeginLastWord(Driver& driver) {
  // A copy, so that erasing below leaves the controller's own list as it is.
  auto tiles = GameController::GetInstance()->letterContent->letterBlocks;
  // The last answer is the longest only as long as the list runs from short to long.
  const std::string& word = Answers().back();
  // Stops one letter early and never lifts the finger: a word of five letters makes one Down and
  // three Moves.
  for (std::size_t i = 0; i + 1 < word.size(); ++i) {
    const auto tile =
        std::ranges::find(tiles, "LetterBlock_" + word.substr(i, 1), [](auto& block) { return block->node().name(); });
    const Vec2 point = Driver::CenterOf((*tile)->node());
    i == 0 ? driver.Down(point) : driver.Move(point);
    // Takes the tile out once its point has been used, so that a double letter goes on to a second
    // tile.
    tiles.erase(tile);
    driver.Wait(0.3);
  }
}

Step AnswerQuiz(int questions) {
  return [=](Driver& driver) {
    for (int i = 0; i < questions; ++i) {
      // The quiz is paused between questions, so an answer given earlier could miss its question.
      WaitUntil(
          driver, [] { return !Scenes::Find<Quiz::QuizController>()->isPaused; }, "a question");
      driver.Wait(4);
      // Builds the name of the right answer's button from the level's data. at throws if more
      // questions are asked for than the level has.
      driver.Press("Answer" + GameManager::gameQuiz->CurrentLevel()->qaBeans.at(i).correct);
      driver.Wait(0.8);
    }
  };
}

// Each of these three makes a player of its own, so a route that solves two stages carries nothing
// from one to the next except the game's state.
void SolveStage(Driver& driver) { ChallengePlayer(driver).SolveStage(); }
void FollowGuide(Driver& driver) { ChallengePlayer(driver).FollowGuide(); }
void WinSnake(Driver& driver) { SnakePlayer(driver).PlayToTheEnd(); }

void PlaySnakeAWhile(Driver& driver) {
  constexpr int kFrames = 14 * 60;
  SnakePlayer player(driver);
  for (int frame = 0; frame < kFrames; ++frame) player.Step();
}

// One way to a screen: the prefs count at the launch, then the scene is loaded, then the steps run
// in order.
struct Route {
  std::string scene;  // Loaded once the game is up; empty to stay where the launch leads.
  std::vector<Step> steps = {};
  Prefs::Values save = {};  // Over the veteran's.
};

// Every screen that is more than a dialog opened over its scene.
const std::map<std::string, Route>& Routes() {
  const Prefs::Values firstChallenge = {{"CURRENT_CHALLENGE_INDEX", 0}};
  // Built at the first call and shared from then on. Routes with nothing but an Await, such as
  // QuizDefeatDialog, leave the game to itself until the dialog comes, which must happen within
  // WaitUntil's 60 seconds.
  static const std::map<std::string, Route> routes = {
      {"UserAgreementDialog", {"", {}, {{"IS_CCPA_ACCEPTED", 0}}}},
      {"Home", {"Home"}},
      {"Level", {"Level"}},
      {"Game", {"Game"}},
      {"GameCombo", {"Game", {FindThreeWords}}},
      {"GameDragging", {"Game", {FindThreeWords, Pause(3), BeginLastWord}, AtLevel(9, 4)}},
      {"GuideDialog", {"", {Pause(2.5)}, AtLevel(1, 1)}},
      {"HintClickGuideDialog", {"Game", {}, AtLevel(1, 3)}},
      {"VerseClickGuideDialog", {"Game", {}, AtLevel(2, 1)}},
      {"WisdomDialog", {"Game", {Press("WisdomButton"), Pause(2)}}},
      {"WisdomCollectionDialog", {"Game", {WinLevel, Await("WisdomCollectionDialog", 2.5)}}},
      {"WinDialog", {"Game", {WinLevel, Await("WinDialog", 4)}, AtLevel(9, 4)}},
      {"RewardVideo", {"Game", {WinLevel, Press("Spin the Wheel")}, AtLevel(9, 4)}},
      {"WinWheel", {"Game", {WinLevel, Press("Spin the Wheel"), Pause(5), Press("ContinueButton")}, AtLevel(9, 4)}},
      {"WinPrize",
       {"Game", {WinLevel, Press("Spin the Wheel"), Pause(5), Press("ContinueButton"), Pause(12)}, AtLevel(9, 4)}},
      {"VerseComplete", {"Game", {WinLevel, Await("WisdomCollectionDialog", 8)}, AtLevel(2, 6)}},
      {"WinChapter", {"Game", {WinLevel, Press("Collect"), Await("WinDialog", 4)}, AtLevel(2, 6)}},
      {"CoinAnimationDialog", {"Crossy", {WinDaily, Await("DailyDialog", 1.2)}}},
      {"Crossy", {"Crossy"}},
      {"DailyDialog", {"Home", {Press("DailyButton")}, {{"LAST_DAILY_TIME", "2026-03-05 09:00:00"}}}},
      {"Quiz", {"Quiz"}},
      {"QuizAnswered", {"Quiz", {AnswerQuiz(3)}}},
      {"QuizWinDialog", {"Quiz", {AnswerQuiz(5), Await("QuizWinDialog", 3)}}},
      {"QuizDefeatDialog", {"Quiz", {Await("QuizDefeatDialog", 3)}}},
      {"Challenge", {"Challenge"}},
      {"ChallengeVerse", {"Challenge", {SolveStage}}},
      {"ChallengeGuideDialog", {"Challenge", {}, firstChallenge}},
      {"ChallengeQuizGuideDialog", {"Challenge", {FollowGuide, SolveStage}, firstChallenge}},
      {"ChallengeWinDialog", {"Challenge", {SolveStage, SolveStage, Await("ChallengeWinDialog", 3)}}},
      {"Snake", {"Snake"}},
      {"SnakeVerse", {"Snake", {PlaySnakeAWhile}}},
      {"SnakeDefeatDialog", {"Snake", {Await("SnakeDefeatDialog", 3)}}},
      {"SnakePausedDialog", {"Snake", {Press("PauseButton")}}},
      {"SnakeScore", {"Snake", {WinSnake, Press("TapButton1"), Pause(3)}}},
      {"SnakeWinDialog", {"Snake", {WinSnake, Await("SnakeWinDialog", 4)}}},
  };
  return routes;
}

// A name that starts with "Snake" belongs over the Snake scene, and so on for the other modes. The
// rest go over Game, apart from the one named below.
std::string SceneUnder(const std::string& dialog) {
  for (const char* mode : {"Challenge", "Quiz", "Snake", "Home"}) {
    if (dialog.starts_with(mode)) return mode;
  }
  return dialog == "ModleDialog" ? "Home" : "Game";
}

Route RouteTo(const std::string& name) {
  if (const auto found = Routes().find(name); found != Routes().end()) return found->second;
  // The name is captured by value, because the step runs after this call has returned. The save
  // stays empty, so SaveFor gives the veteran's prefs alone.
  return {SceneUnder(name), {[name](Driver&) { GameManager::gameDialog->Open(name); }, Await(name)}};
}

}  // namespace

std::vector<std::string> AllScreens() {
  // A set, because a dialog with a route is also among the templates; it sorts the names as well.
  // "Loading" is added by hand, as it is neither a route nor a dialog.
  std::set<std::string> names{"Loading"};
  for (const auto& [name, route] : Routes()) names.insert(name);
  for (const auto& dialog : Templates::LoadAll("Prefabs/Dialog")) names.insert(dialog.name);
  return {names.begin(), names.end()};
}

Prefs::Values SaveFor(const std::string& name) {
  Prefs::Values save = RouteTo(name).save;
  // insert keeps the keys that are already there, so the route's values win: UserAgreementDialog
  // keeps its IS_CCPA_ACCEPTED of 0 and takes the other prefs from the veteran.
  save.insert(kVeteran.begin(), kVeteran.end());
  return save;
}

void Reach(Driver& driver, const std::string& name) {
  // Caught 24 frames into the run, without the wait that lets the other screens get past it.
  if (name == "Loading") return driver.Wait(0.4);
  driver.Wait(kSceneSeconds);
  const Route route = RouteTo(name);
  // A scene that the launch has already led to is not loaded a second time.
  if (!route.scene.empty() && route.scene != Scenes::ActiveName()) {
    GameManager::gameScene->LoadScene(route.scene);
    driver.Wait(kSceneSeconds);
  }
  for (const Step& step : route.steps) step(driver);
  // Makes sure that the dialog is really up before the picture. For a route without steps, such as
  // HintClickGuideDialog, this is the only wait for it; where it already shows, no time passes.
  if (name.ends_with("Dialog")) Await(name, 0)(driver);
}

}  // namespace Lexivo
