#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/scene/base_controller.h"
#include "modes/snake/game_snake_level.h"

namespace Lexivo::Snake {

class LectionContent;
class ScreenAdapt;
class Snake;
class SnakeGameMap;
class TouchListening;

// The name under which the mode's videos and coins are reported.
inline constexpr char kAnalyticsTag[] = "snake";

// The snake scene: starts, pauses and ends a run, and leads on to the next level or out.
class SnakeController : public BaseController {
 public:
  static SnakeController* GetInstance() { return InstanceAs<SnakeController>(); }

  // Starts the current level from its first line. Without a level it leaves the scene.
  void Restart();
  // Null once every line has been handed out.
  const std::vector<std::string>* GetNextLineData();
  void Paused();
  void UnPaused() { isPaused = false; }
  // The first result of a run stands.
  void GameOver(bool isWin);

  void ShowLectionContent();
  void HideLectionContent();

  // Stores that this run has passed its level, once. Call it in the frame in which the level's coins are paid.
  void RecordPass();
  void NextLevel();
  void QuitSnake();
  void OnExit();

  int numCorrectAns() const { return numCorrectAns_; }
  void setNumCorrectAns(int count);
  // Null before the first run.
  const SnakeLevelBean* levelBean() const { return levelBean_; }

  Ref<Snake> snake;
  Ref<SnakeGameMap> map;
  Ref<TouchListening> touchListen;
  Ref<ScreenAdapt> screenAdapt;
  Ref<LectionContent> lectionContent;  // Its parent is the panel that it lies on.
  Ref<Label> wordCountText;
  Ref<Label> genesieText;
  bool isPaused = true;
  bool isGameOver = true;

 private:
  void DoAwake() override;
  void WhenStarted() override;
  void EachFrame() override;
  void WhenPaused(bool paused) override;

  Ref<Node> bgCanvas_;
  int numCorrectAns_ = 0;
  const SnakeLevelBean* levelBean_ = nullptr;
  size_t curLine_ = 0;
  bool isPassRecorded_ = false;
  Tween panelFade_;
};

// For what lives in the snake scene. Throws anywhere else.
inline SnakeController& Controller() { return *Ref(SnakeController::GetInstance()); }

}  // namespace Lexivo::Snake
