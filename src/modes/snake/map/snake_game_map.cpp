/*
 * Turns the level's lines into falling items and reports the head's contacts to the snake.
 * EachFrame moves what is in aliveItem_ and spawns the next line when the timer is due;
 * CheckTrigger walks the same list. Items that are done wait in readyHideItem_ until Flush, so
 * neither walk loses its place. The book is kept apart: it joins the list with the finish line and
 * is taken off before a restart recycles the rest.
 */
#include "modes/snake/map/snake_game_map.h"

#include "modes/snake/body/snake.h"
#include "modes/snake/map/bar_item.h"
#include "modes/snake/map/book_item.h"
#include "modes/snake/screen_adapt.h"
#include "modes/snake/snake_controller.h"

namespace Lexivo::Snake {
namespace {

constexpr int kBlockCapacity = 10;
constexpr int kFoodCapacity = 10;
constexpr int kBarCapacity = 2;

}  // namespace

void SnakeGameMap::WhenCreated() {
  bookItem_ = SnakePoolManager::instance()->Create(bookPrefab, 1);
  bookItem_->node().SetParent(&node());
  bookItem_->Restart();
}

void SnakeGameMap::Restart() {
  timer_ = 0;
  wordIndex_ = 0;
  // On a field 2000 high, 1.2 * 2000 / 480 gives 5 seconds for ten lines: one each half second,
  // 240 units apart. A later change of fallOffSpeed needs a Restart to keep that spacing.
  barDeltaTime_ = barDeltaHight * Controller().screenAdapt->canvas().y / fallOffSpeed;
  // Taken out first, or Flush would recycle the book that bookItem_ keeps.
  std::erase(aliveItem_, Ref<MapItem>(bookItem_));
  // A copy, since Flush erases from aliveItem_ as it goes.
  readyHideItem_ = aliveItem_;
  Flush();
  isFinish_ = false;
  bookItem_->Restart();
}

void SnakeGameMap::EachFrame() {
  if (Controller().isPaused) return;
  for (const auto& item : aliveItem_) item->FallOff(fallOffSpeed);
  Flush();

  if (fallOffSpeed <= 0) return;
  timer_ += Clock::DeltaTime();
  if (timer_ < barDeltaTime_ / static_cast<float>(segmentInTwoBar)) return;
  timer_ = 0;
  SpawnLine();
}

template <class T>
T& SnakeGameMap::Spawn(const Template<T>& from, int poolCapacity) {
  T& item = SnakePoolManager::instance()->Create(from, poolCapacity);
  item.node().SetParent(&node());
  aliveItem_.push_back(item);
  return item;
}

void SnakeGameMap::SpawnLine() {
  const std::vector<std::string>* cells = Controller().GetNextLineData();
  if (!cells) return SpawnFinish();
  // Cells past the last lane are cut, for they have no lane centre to stand at.
  const CourseLine line = CourseLine(*cells).first(std::min<size_t>(cells->size(), ScreenAdapt::kLanes));
  IsWordRow(line) ? SpawnWordRow(line) : SpawnFreeRow(line);
}

void SnakeGameMap::SpawnWordRow(CourseLine line) {
  BarItem& bar = Spawn(barPrefab, kBarCapacity);
  // Counts word rows, caught or missed, so the third such row stands for word 2.
  bar.wordIndex = wordIndex_++;
  bar.Show(line);
}

void SnakeGameMap::SpawnFreeRow(CourseLine line) {
  for (int lane = 0; lane < std::ssize(line); ++lane) {
    if (IsBlockCell(line[lane])) Spawn(blockPrefab, kBlockCapacity).SetTopPosition(lane);
    if (IsFoodCell(line[lane])) Spawn(foodPrefab, kFoodCapacity).SetTopPosition(lane);
  }
}

void SnakeGameMap::SpawnFinish() {
  // SpawnLine comes here at each interval once the lines run out, but a run gets one finish line.
  if (std::exchange(isFinish_, true)) return;
  FinishLineItem& finish = Spawn(finishLinePrefab, 1);
  finish.node().setSiblingIndex(1);
  finish.setLocalPosition({0, Controller().screenAdapt->top()});
  Controller().HideLectionContent();
  bookItem_->node().setActive(true);
  bookItem_->node().MoveToFront();  // It opens over the line and the last blocks.
  // From here the book falls at the line's speed and keeps its distance behind it.
  aliveItem_.push_back(bookItem_);
}

void SnakeGameMap::SnakeTriggerSearch(Vec2 pos, float radius) {
  headPos = pos;
  headRadius = radius;
  CheckTrigger();
}

void SnakeGameMap::CheckTrigger() {
  const SnakeController& controller = Controller();
  // The contact that ends the run is the last one; a loss also takes the book off the list.
  for (size_t i = 0; i < aliveItem_.size() && !controller.isGameOver; ++i) {
    if (const auto type = aliveItem_[i]->CheckTrigger(headPos, headRadius)) controller.snake->CheckTrigger(*type);
  }
  Flush();
}

void SnakeGameMap::WaitReturnToPool(MapItem& item) { readyHideItem_.push_back(item); }

void SnakeGameMap::Flush() {
  for (const auto& item : readyHideItem_) {
    std::erase(aliveItem_, item);
    SnakePoolManager::instance()->Recycle(item, false);
  }
  readyHideItem_.clear();
}

void SnakeGameMap::BookItemDoShow(Action onComplete) { bookItem_->Show(std::move(onComplete)); }

void SnakeGameMap::BookItemHide() {
  bookItem_->ClearLectionItem();
  bookItem_->node().setActive(false);
  std::erase(aliveItem_, Ref<MapItem>(bookItem_));
}

}  // namespace Lexivo::Snake
