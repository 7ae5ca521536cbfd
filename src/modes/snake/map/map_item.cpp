/*
 * Moves the falling items and tests them against the head's circle. An item that is spent or
 * reaches the bottom does not leave at once: ReturnToPool queues it with the map, which may still
 * be walking its list of items.
 */
#include "modes/snake/map/map_item.h"

#include <glm/geometric.hpp>

#include "modes/snake/map/snake_game_map.h"
#include "modes/snake/screen_adapt.h"
#include "modes/snake/snake_controller.h"

namespace Lexivo::Snake {
namespace {
constexpr float kFoodReach = 0.8f;  // Of half the picture's height.
}

void MapItem::SetTopPosition(int lane) { setLocalPosition(Controller().screenAdapt->GetTopPosFixedX(lane)); }

void MapItem::FallOff(float fallOffSpeed) {
  setLocalPosition(localPosition() - Vec2(0, Clock::DeltaTime() * fallOffSpeed));
  if (localPosition().y <= Controller().screenAdapt->bottom()) OnBottom();
}

void MapItem::ReturnToPool() { Controller().map->WaitReturnToPool(*this); }

std::optional<MapItemType> MapItem::CheckTrigger(Vec2 headPos, float headRadius) {
  return IsTriggerHead(headPos, headRadius) ? std::optional(type) : std::nullopt;
}

// A node 104 high reaches 0.8 * 52 = 41.6, so the head must overlap the picture's edge a little
// before it counts.
float FoodItem::radius() const { return kFoodReach * node().size().y / 2; }

std::optional<MapItemType> FoodItem::CheckTrigger(Vec2 headPos, float headRadius) {
  const auto touched = MapItem::CheckTrigger(headPos, headRadius);
  if (touched) ReturnToPool();
  return touched;
}

bool FoodItem::IsTriggerHead(Vec2 headPos, float headRadius) const {
  return glm::distance(localPosition(), headPos) <= radius() + headRadius;
}

}  // namespace Lexivo::Snake
