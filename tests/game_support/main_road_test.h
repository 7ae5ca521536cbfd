#pragma once

#include "game/managers.h"
#include "game/play/game_controller.h"
#include "game/wheel/letter_block.h"
#include "game_support/game_test.h"

namespace Lexivo {

// A player who knows every answer of the main levels, and gets past whatever comes between them.
class MainRoadTest : public GameTest {
 protected:
  // Takes the plainest way out of whatever dialog or ad is in the way.
  void MoveOn() {
    constexpr const char* kWaysOn[] = {"ContinueButton", "No, thanks", "Next Level", "OpenGiftButton",
                                       "Collect",        "Continue",   "CloseButton"};
    Wait(0.2);
    if (!Interrupted()) return;
    for (const char* way : kWaysOn) {
      if (driver->Press(way)) return;
    }
    // What is left are guides, which go on when what they point at is tapped.
    if (Showing("HintClickGuideDialog")) driver->Press("HintButton");
    if (!GameManager::gameScene->loadingScene() && Interrupted()) driver->Back();
  }
  bool Interrupted() const {
    const auto dialogs = driver->Dialogs();
    return std::ranges::any_of(dialogs,
                               [](auto& name) { return name != "CoinAnimationDialog" && name != "GuideDialog"; });
  }
  void MoveOnUntil(const std::function<bool()>& condition, const std::string& what) {
    WaitUntil([&] { return condition() || (MoveOn(), false); }, what);
  }

  bool WheelIsReady() const {
    const GameController* level = GameController::GetInstance();
    return level && !level->isGameComplete && Scenes::Find<LetterBlock>() && !Interrupted();
  }
  void WinLevel() {
    MoveOnUntil([this] { return WheelIsReady(); }, "the wheel");
    const LevelBean& level = *GameManager::gameLevel->CurrentLevel();
    SCOPED_TRACE(level.levelName);
    Wait(0.6);
    for (const std::string& word : level.answerList()) {
      MoveOnUntil([this] { return !Interrupted(); }, "a clear view of " + level.levelName);
      Spell(word);
      Wait(0.2);
    }
    MoveOnUntil([&] { return GameManager::playerData->LevelClearedIndex() != level.levelIndex; },
                "the end of " + level.levelName);
  }
};

}  // namespace Lexivo
