#pragma once

#include "game/grid/word_content.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "game/wheel/letter_content.h"
#include "game_support/game_test.h"

namespace Lexivo {

// Plays a main level.
class LevelTest : public GameTest {
 protected:
  // Both go on until the frontier level is laid out and its tiles have popped in.
  void Open(const Save& save) {
    LaunchAt(save);
    Enter();
  }
  void Reopen() {
    Relaunch();
    Enter();
  }

  static GameController& Game() { return Find<GameController>(); }
  static WordContent& Grid() { return *Game().wordContent; }
  static LetterContent& Wheel() { return *Game().letterContent; }
  static const std::vector<std::string>& Answers() { return Game().levelBean->answerList(); }
  static Vec2 Tile(std::size_t index) { return Driver::CenterOf(Wheel().letterBlocks[index]->node()); }
  static std::string Saved() { return Prefs::GetString(PlayerData::LEVEL_BOX_PROGRESS); }

  // The save at the first level that is like this.
  Save FirstLevelWhere(const std::function<bool(const LevelBean&)>& wanted) {
    if (!driver) LaunchAt({});
    const GameLevel& levels = *GameManager::gameLevel;
    for (int chapter = 0; chapter < levels.GetCount(); ++chapter) {
      for (int level = 0; level < levels.GetCount(chapter); ++level) {
        if (wanted(*levels.GetLevel(chapter, level))) return {.chapter = chapter + 1, .level = level + 1};
      }
    }
    throw std::runtime_error("the catalogue has no such level");
  }

  // From the home scene, if that is where the game stands.
  void Enter() {
    if (Scenes::ActiveName() == "Home") Tap("Play");
    WaitUntil([] { return GameController::GetInstance() && Grid().levelBean(); }, "the grid");
    Wait(0.6);
  }
};

}  // namespace Lexivo
