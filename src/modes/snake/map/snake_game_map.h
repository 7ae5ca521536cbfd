#pragma once

#include <vector>

#include "modes/snake/map/course_cell.h"
#include "modes/snake/map/map_item.h"

namespace Lexivo::Snake {

class BarItem;
class BlockItem;
class BookItem;

// Lets the level's lines fall down the field, and tells the snake what its head touches.
class SnakeGameMap : public Component {
 public:
  void Restart();
  // Tests every item against `headPos` and `headRadius`.
  void CheckTrigger();
  void SnakeTriggerSearch(Vec2 pos, float radius);
  // The item leaves the field when the present pass over the items is done.
  void WaitReturnToPool(MapItem& item);

  Ref<BookItem> bookItem() const { return bookItem_; }
  void BookItemDoShow(Action onComplete = {});
  void BookItemHide();

  // The items on the field, the oldest first.
  const std::vector<Ref<MapItem>>& aliveItem() const { return aliveItem_; }

  float fallOffSpeed = 480;    // Units a second.
  float barDeltaHight = 1.2f;  // What `segmentInTwoBar` lines span, in heights of the field.
  int segmentInTwoBar = 10;
  Template<FoodItem> foodPrefab;
  Template<BlockItem> blockPrefab;
  Template<BarItem> barPrefab;
  Template<FinishLineItem> finishLinePrefab;
  Template<BookItem> bookPrefab;
  Vec2 headPos{0};
  float headRadius = 0;

 private:
  void WhenCreated() override;
  void EachFrame() override;

  template <class T>
  T& Spawn(const Template<T>& from, int poolCapacity);
  void SpawnLine();
  void SpawnWordRow(CourseLine line);
  void SpawnFreeRow(CourseLine line);
  void SpawnFinish();
  void Flush();

  float timer_ = 0;
  float barDeltaTime_ = 0;
  std::vector<Ref<MapItem>> aliveItem_;
  std::vector<Ref<MapItem>> readyHideItem_;
  bool isFinish_ = false;
  Ref<BookItem> bookItem_;
  int wordIndex_ = 0;
};

}  // namespace Lexivo::Snake
