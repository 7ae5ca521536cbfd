/*
 * Moves the snake and keeps its length. In an unpaused frame the head slides towards targetX, the
 * segments follow from front to back, the head turns, and the map is asked what the head touches;
 * its report comes back through CheckTrigger, which grows, shrinks or finishes the snake.
 * nodesCount_ is the true length, while nodes can hold more, since the second node is hidden
 * rather than recycled.
 */
#include "modes/snake/body/snake.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/managers.h"
#include "modes/snake/body/steering.h"
#include "modes/snake/map/snake_game_map.h"
#include "modes/snake/screen_adapt.h"
#include "modes/snake/snake_controller.h"

namespace Lexivo::Snake {
namespace {

constexpr float kHeadReach = 0.8f;       // Of half the head's width.
constexpr float kSegmentOverlap = 0.9f;  // Segments are this many of their widths apart.
constexpr float kPullGrowth = 0.1f;      // With each segment further back.
constexpr float kHeadLead = 1.2f;        // The head turns further than its neck.
constexpr float kLoneHeadSwing = -270;   // Degrees, for a target as far away as the head can range.
constexpr float kFlightSpeedUp = 2;
constexpr int kSegmentCapacity = 10;
constexpr int kCorrectBurstCapacity = 2;
constexpr int kWrongBurstCapacity = 6;
constexpr int kCorrectCombo = 2;

// In degrees, counter-clockwise from straight up.
float Heading(Vec2 direction) { return glm::degrees(std::atan2(-direction.x, direction.y)); }

}  // namespace

void Snake::WhenStarted() {
  headNodeRadius_ = kHeadReach * head().node().size().x / 2;
  // With a head 112 wide the radius is 0.8 * 112 / 2 = 44.8, so the head's centre stays 89.6
  // inside the edge.
  right_ = Controller().screenAdapt->right() - 2 * headNodeRadius_;
  left_ = -right_;
  SnakePoolManager::instance()->Fill(particleCorrectPrefab, 1, kCorrectBurstCapacity);
  SnakePoolManager::instance()->Fill(particleWrongPrefab, kWrongBurstCapacity, kWrongBurstCapacity);
}

void Snake::Restart() {
  // A flight from the last run would go on lifting the head after it is put back.
  StopRoutines();
  MoveSpeed::instance().Normal();
  targetX = 0;
  head().setPosition(Vec2(0));
  head().Face(0);
  ShowAlive(true);
  RemoveAllBody();
  // Death leaves the length at 0, where AddNode does nothing, so it is set to 1 first; three
  // segments then make 4.
  SetLength(1);
  AddBody(initSnakeNodeNum);
}

void Snake::EachFrame() {
  if (Controller().isPaused) return;
  MoveHead();
  MoveBody();
  TurnHead();
  SearchMap();
}

void Snake::EachFixedStep() {
  if (!Controller().isPaused) SearchMap();
}

Vec2 Snake::ToMap(Vec2 local) const { return local + Vec2(node().localPosition() + node().parent()->localPosition()); }

float Snake::SegmentSpacing() const { return 2 * bodyNodeRadius * kSegmentOverlap; }

void Snake::MoveHead() {
  const Vec2 from = head().position();
  // At a rate of 10, a frame of 0.02 seconds covers a fifth of the gap; the cap at 1 stops a frame
  // longer than 0.1 seconds from overshooting.
  const float x = std::lerp(from.x, targetX, std::min(Clock::DeltaTime() * snakeSpeed, 1.f));
  head().setPosition({std::clamp(x, left_, right_), from.y});
}

void Snake::MoveBody() {
  const float pull = Controller().map->fallOffSpeed != 0 ? yAmend : 0;
  for (size_t i = 1; i < nodes.size(); ++i) {
    const Vec2 ahead = nodes[i - 1]->position();
    // The pull grows towards the tail: with yAmend at -7 it is -7 for the first segment and -8.4
    // for the third.
    const Vec2 lag = nodes[i]->position() + Vec2(0, (static_cast<float>(i - 1) * kPullGrowth + 1) * pull) - ahead;
    // Two nodes on one spot give no direction to normalize, so the segment goes straight below.
    const Vec2 back = lag == Vec2(0) ? Vec2(0, -1) : glm::normalize(lag);
    nodes[i]->setPosition(ahead + back * SegmentSpacing());
    nodes[i]->Face(Heading(-back));
  }
}

void Snake::TurnHead() {
  const Vec2 at = head().position();
  // Without a second node the angle comes from the target: over a range of 780, a target 78 to the
  // right gives -27 degrees, a turn to the right.
  head().Face(nodes.size() == 1 ? (targetX - at.x) * kLoneHeadSwing / (right_ - left_)
                                : Heading(at - nodes[1]->position()) * kHeadLead);
}

void Snake::SearchMap() { Controller().map->SnakeTriggerSearch(GetHeadMapPos(), headNodeRadius_); }

void Snake::CheckTrigger(MapItemType type) {
  if (Controller().isGameOver) return;
  GameSound& sound = *GameManager::gameSound;
  switch (type) {
    case MapItemType::Food:
      sound.Play("hint");
      return AddNode();
    case MapItemType::CorrectAns:
      sound.PlayCombo(kCorrectCombo);
      return Burst(particleCorrectPrefab, kCorrectBurstCapacity);
    case MapItemType::WrongAns:
    case MapItemType::Block:
      sound.Play("open");
      Burst(particleWrongPrefab, kWrongBurstCapacity);
      MoveSpeed::instance().Slow();
      return RemoveNode();
    case MapItemType::FinishLine:
      Controller().GameOver(true);
      return SnakeUp();
    case MapItemType::Bar:
    case MapItemType::Book:
      return;
  }
}

void Snake::SnakeUp() {
  MoveSpeed::instance().Normal();  // A hit just before the line must not leave it hanging.
  head().Face(0);
  // The speed is read after Normal, since a slowed map would give a flight at the slow speed,
  // which is 0 by default and would never end.
  Start(FlyUp(kFlightSpeedUp * Controller().map->fallOffSpeed));
}

Routine Snake::FlyUp(float speed) {
  while (ToMap(nodes.back()->position()).y < Controller().screenAdapt->top()) {
    co_await NextFrame();
    head().setPosition(head().position() + Vec2(0, speed * Clock::DeltaTime()));
    MoveBody();
  }
}

void Snake::AddBody(int count) {
  for (int i = 0; i < count; ++i) AddNode();
}

void Snake::RemoveAllBody() {
  while (nodesCount_ > 1) RemoveNode();
}

void Snake::AddNode() {
  if (nodesCount_ == 0) return;
  // Growing from a lone head may find the hidden second node still in the list and show it again
  // instead of taking one from the pool.
  if (nodesCount_ == std::ssize(nodes)) {
    SnakeNode& fresh = SnakePoolManager::instance()->Create(nodePrefab, kSegmentCapacity);
    fresh.node().SetParent(&node());
    fresh.node().Scaled(1).setSiblingIndex(0);
    nodes.push_back(fresh);
  }
  SnakeNode& segment = *nodes[nodesCount_];
  segment.node().setActive(true);
  segment.setPosition(nodes[nodesCount_ - 1]->position() - Vec2(0, SegmentSpacing()));
  segment.Face(0);
  SetLength(nodesCount_ + 1);
}

void Snake::RemoveNode() {
  // From a length of 3, hits recycle the third node, hide the second, then leave 0, which ends the
  // run.
  if (nodesCount_ == 2) nodes[1]->node().setActive(false);
  if (nodesCount_ > 2) {
    SnakePoolManager::instance()->Recycle(nodes.back(), false);
    nodes.pop_back();
  }
  SetLength(std::max(nodesCount_ - 1, 0));
  if (nodesCount_ > 0) return;
  ShowAlive(false);
  Controller().GameOver(false);
}

void Snake::SetLength(int length) {
  nodesCount_ = length;
  TxtCount->setText(std::to_string(length));
  for (size_t i = 1; i < nodes.size(); ++i) nodes[i]->ShowAsTail(i + 1 == nodes.size());
}

void Snake::ShowAlive(bool alive) {
  headImage->setSprite(alive ? headAliveSprite : headDeadSprite);
  tongue->setActive(alive);
}

void Snake::Burst(const Template<ParticleItem>& from, int poolCapacity) {
  ParticleItem& burst = SnakePoolManager::instance()->Create(from, poolCapacity);
  burst.node().SetParent(&node());
  burst.node().setLocalPosition(head().node().localPosition());
  burst.Play();
}

}  // namespace Lexivo::Snake
