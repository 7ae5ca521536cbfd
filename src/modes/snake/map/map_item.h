#pragma once

#include <optional>

#include "modes/snake/snake_pool_manager.h"

// Positions and lengths are in the play field's units; see ScreenAdapt.
namespace Lexivo::Snake {

enum class MapItemType { Food, CorrectAns, WrongAns, Block, Bar, FinishLine, Book };

// Something that falls down the field and that the snake's head, a circle, may touch.
class MapItem : public PooledItem {
 public:
  Vec2 localPosition() const { return Vec2(node().localPosition()); }
  void setLocalPosition(Vec2 position) { node().setLocalPosition(Vec3(position, 0)); }
  // Puts it where a lane begins.
  void SetTopPosition(int lane);

  virtual void FallOff(float fallOffSpeed);
  virtual void OnBottom() { ReturnToPool(); }
  // It leaves the field when the map's present pass is over.
  virtual void ReturnToPool();
  // Acts on a contact, and gives what the snake is to hear of it.
  virtual std::optional<MapItemType> CheckTrigger(Vec2 headPos, float headRadius);
  virtual bool IsTriggerHead(Vec2 /*headPos*/, float /*headRadius*/) const { return false; }

  MapItemType type = MapItemType::Block;
};

class FoodItem : public MapItem {
 public:
  std::optional<MapItemType> CheckTrigger(Vec2 headPos, float headRadius) override;
  bool IsTriggerHead(Vec2 headPos, float headRadius) const override;
  float radius() const;
};

class FinishLineItem : public MapItem {
 public:
  bool IsTriggerHead(Vec2 headPos, float headRadius) const override {
    return localPosition().y <= headPos.y + headRadius;
  }
};

}  // namespace Lexivo::Snake
