#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "modes/snake/body/snake_parts.h"
#include "modes/snake/map/map_item.h"

namespace Lexivo::Snake {

// The player's snake: a head that slides towards `targetX`, and a chain of segments behind it. Food adds a segment, a
// hit takes one, and a hit on the head alone ends the run. Lengths are in the play field's units.
class Snake : public Component {
 public:
  void Restart();
  // The map's report of what the head has touched.
  void CheckTrigger(MapItemType type);

  void MoveTo(float x) { targetX = x; }
  void AddBody(int count);
  void RemoveAllBody();
  // Flies up and off the field.
  void SnakeUp();

  Vec2 GetHeadLocalPos() const { return head().position(); }
  Vec2 GetHeadMapPos() const { return ToMap(GetHeadLocalPos()); }
  // The length with the head; 0 once dead.
  int nodesCount() const { return nodesCount_; }
  float headNodeRadius() const { return headNodeRadius_; }

  Template<SnakeNode> nodePrefab;
  Ref<Image> headImage;
  Ref<Node> tongue;
  Sprite headAliveSprite, headDeadSprite;
  Template<ParticleItem> particleWrongPrefab, particleCorrectPrefab;
  // The head first. The second, once made, stays for good: hidden, it still gives the lone head its angle.
  std::vector<Ref<SnakeNode>> nodes;
  Ref<Label> TxtCount;
  float snakeSpeed = 10;  // The rate, a second, at which the head closes on its target.
  int initSnakeNodeNum = 3;
  float yAmend = -7;  // The pull on the segments, each frame.
  float bodyNodeRadius = 38;
  float targetX = 0;

 private:
  void WhenStarted() override;
  void EachFrame() override;
  void EachFixedStep() override;

  SnakeNode& head() const { return *nodes.front(); }
  Vec2 ToMap(Vec2 local) const;
  float SegmentSpacing() const;
  void MoveHead();
  void MoveBody();
  void TurnHead();
  void SearchMap();
  Routine FlyUp(float speed);

  void AddNode();
  void RemoveNode();
  void SetLength(int length);
  void ShowAlive(bool alive);
  void Burst(const Template<ParticleItem>& from, int poolCapacity);

  float left_ = -390, right_ = 390;
  float headNodeRadius_ = 0;
  int nodesCount_ = 1;
};

}  // namespace Lexivo::Snake
