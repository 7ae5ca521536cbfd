/*
 * Runs a snake session: Restart loads the current level and resets the pieces, the map draws lines
 * through GetNextLineData, and GameOver stops play and opens the closing dialog. isPaused halts
 * the map; isGameOver also shuts out further endings and pauses. A pass is recorded at most once a
 * run, and NextLevel then restarts or leaves.
 */
#include "modes/snake/snake_controller.h"

#include "engine/scene/scenes.h"
#include "game/managers.h"
#include "modes/common/side_mode.h"
#include "modes/snake/body/snake.h"
#include "modes/snake/map/snake_game_map.h"
#include "modes/snake/verse/lection_content.h"

namespace Lexivo::Snake {
namespace {

constexpr float kPanelFadeDelay = 1;
constexpr float kPanelFadeTime = 1;
constexpr char kSharedBackground[] = "GameBgCanvas";

}  // namespace

void SnakeController::DoAwake() {
  BaseController::DoAwake();
  GameManager::gameMusic->PlayGame();
  bgCanvas_ = Scenes::KeptRoot().Find(kSharedBackground);
  // This background sits under the kept root, outside the scene, so OnExit has to show it again.
  if (bgCanvas_) bgCanvas_->setActive(false);
}

void SnakeController::WhenStarted() {
  BaseController::WhenStarted();
  Restart();
}

void SnakeController::EachFrame() {
  if (GameManager::gameDialog->BackPressedOnScene()) Paused();
}

void SnakeController::WhenPaused(bool paused) {
  BaseController::WhenPaused(paused);
  if (paused) Paused();
}

void SnakeController::Restart() {
  levelBean_ = GameManager::gameSnake->CurrentLevel();
  if (!levelBean_) {
    Start(LeaveOnceOpen([this] { QuitSnake(); }));
    return;
  }
  curLine_ = 0;
  genesieText->setText(levelBean_->genesis);
  // Needs levelBean_ already set, as the label shows its wordCount.
  setNumCorrectAns(0);
  isGameOver = isPaused = isPassRecorded_ = false;
  ShowLectionContent();
  lectionContent->Restart();
  snake->Restart();
  map->Restart();
}

const std::vector<std::string>* SnakeController::GetNextLineData() {
  // Each call uses up a line; null tells the map to bring the finish line.
  return levelBean_ && curLine_ < levelBean_->lines.size() ? &levelBean_->lines[curLine_++].line : nullptr;
}

void SnakeController::setNumCorrectAns(int count) {
  numCorrectAns_ = count;
  wordCountText->setText(fmt::format("Word: {0}/{1}", count, levelBean_ ? levelBean_->wordCount : 0));
}

void SnakeController::Paused() {
  if (isGameOver || isPaused) return;
  GameManager::gameDialog->Open("SnakePausedDialog");
  isPaused = true;
}

void SnakeController::GameOver(bool isWin) {
  if (isGameOver) return;
  isGameOver = isPaused = true;
  // After a win the book stays, for BookItemDoShow to open.
  if (!isWin) map->BookItemHide();
  GameManager::gameDialog->Open(isWin ? "SnakeWinDialog" : "SnakeDefeatDialog");
}

void SnakeController::ShowLectionContent() {
  // Ends a pending fade now, or its OnComplete would hide the panel in the new run.
  panelFade_.Complete();
  lectionContent->node().parent()->setActive(true);
}

void SnakeController::HideLectionContent() {
  Node& panel = *lectionContent->node().parent();
  panelFade_ = Animate(*this, panel).Opacity(0, kPanelFadeTime).Delay(kPanelFadeDelay).OnComplete([&panel] {
    // Restored so that ShowLectionContent need only activate the panel.
    panel.setOpacity(1);
    panel.setActive(false);
  });
}

void SnakeController::RecordPass() {
  if (std::exchange(isPassRecorded_, true)) return;
  PlayerData& player = *GameManager::playerData;
  player.setCurrentSnakeIndex(player.currentSnakeIndex() + 1);
}

void SnakeController::NextLevel() {
  // Comes first, because IsAllLevelPass reads the position that this moves on.
  RecordPass();
  CameFromALevel() || GameManager::gameSnake->IsAllLevelPass() ? QuitSnake() : Restart();
}

void SnakeController::QuitSnake() {
  OnExit();
  LeaveSideMode();
}

void SnakeController::OnExit() {
  if (bgCanvas_) bgCanvas_->setActive(true);
}

}  // namespace Lexivo::Snake
