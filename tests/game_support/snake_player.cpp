/*
 * Steers the snake by looking at the live field on each frame. The hurdles still ahead are
 * gathered into lines of open lanes, ChooseLane works through them back to the head, and FingerFor
 * turns the chosen lane into a screen point. SteerTo feeds that point as touch input and runs one
 * frame, so each choice rests on the field as the frame before left it.
 */
#include "game_support/snake_player.h"

#include <bitset>
#include <cmath>

#include "engine/input/input.h"
#include "modes/snake/body/snake.h"
#include "modes/snake/body/steering.h"
#include "modes/snake/map/bar_item.h"
#include "modes/snake/map/snake_game_map.h"
#include "modes/snake/screen_adapt.h"
#include "modes/snake/snake_controller.h"

namespace Lexivo {
namespace {

using Snake::BarItem;
using Snake::BlockItem;
using Snake::Controller;

constexpr int kLanes = Snake::ScreenAdapt::kLanes;
constexpr int kPatienceSeconds = 300;
using Lanes = std::bitset<kLanes>;

// A line of the field that has something in the way.
struct Hurdle {
  float y;
  Lanes open;
  bool isBesideHead;
};

// A lane counts as blocked when its centre lies strictly within the block's half width.
Lanes LanesUnder(const BlockItem& block) {
  Lanes lanes;
  for (int lane = 0; lane < kLanes; ++lane) {
    lanes[lane] =
        std::abs(Controller().screenAdapt->blockPosX()[lane] - block.localPosition().x) < block.halfRectangle().x;
  }
  return lanes;
}

// Those that the head has yet to clear, the nearest first.
std::vector<Hurdle> HurdlesAhead() {
  std::vector<Hurdle> hurdles;
  const Snake::Snake& snake = *Controller().snake;
  const auto avoid = [&](const BlockItem& block, float y) {
    // A block stays in the way until it is wholly behind the head: with a half height of 40 and a
    // head radius of 20, until it is 60 behind.
    const float ahead = y - snake.GetHeadMapPos().y, reach = block.halfRectangle().y + snake.headNodeRadius();
    if (!block.node().active() || block.type == Snake::MapItemType::CorrectAns || ahead < -reach) return;
    // Neighbours in the list with exactly the same y share one hurdle. Nothing is sorted here, so
    // both this and the nearest-first order rest on the order of aliveItem().
    if (hurdles.empty() || hurdles.back().y != y) hurdles.push_back({y, Lanes().set(), ahead < reach});
    hurdles.back().open &= ~LanesUnder(block);
  };
  for (const auto& item : Controller().map->aliveItem()) {
    if (const auto* block = dynamic_cast<const BlockItem*>(item.get())) avoid(*block, item->localPosition().y);
    if (const auto* bar = dynamic_cast<const BarItem*>(item.get())) {
      for (const auto& block : bar->blocks) avoid(*block, item->localPosition().y);
      for (const auto& block : bar->longBlocks) avoid(*block, item->localPosition().y);
    }
  }
  return hurdles;
}

// The open lanes that are these or next to them.
Lanes WithinASlide(Lanes lanes, Lanes open) {
  // A lane must itself be open here before its neighbours count: lanes {1} with open {0, 1} give
  // {0, 1}, but with open {0} give nothing.
  lanes &= open;
  return (lanes | lanes << 1 | lanes >> 1) & open;
}

// Gives -1 for an empty set, and the lower lane when two are equally near.
int Nearest(Lanes lanes, float x) {
  const std::vector<float>& centres = Controller().screenAdapt->blockPosX();
  int best = -1;
  for (int lane = 0; lane < kLanes; ++lane) {
    if (lanes[lane] && (best < 0 || std::abs(centres[lane] - x) < std::abs(centres[best] - x))) best = lane;
  }
  return best;
}

// Works back from the farthest hurdle to the lanes in which the head should be now.
int ChooseLane() {
  const Snake::SnakeGameMap& map = *Controller().map;
  const float lineSpacing =
      map.barDeltaHight * Controller().screenAdapt->canvas().y / static_cast<float>(map.segmentInTwoBar);
  const float x = Controller().snake->GetHeadMapPos().x;
  const int here = Nearest(Lanes().set(), x);
  const std::vector<Hurdle> hurdles = HurdlesAhead();
  Lanes wanted = Lanes().set();
  for (size_t i = hurdles.size(); i-- > 0;) {
    const Hurdle& hurdle = hurdles[i];
    // A gap of more than one and a half lines leaves room to cross to any lane, so the next hurdle
    // then puts no limit on this one's exits.
    const bool hasRoomAfter = i + 1 == hurdles.size() || hurdles[i + 1].y - hurdle.y > 1.5f * lineSpacing;
    const Lanes exits = hasRoomAfter ? hurdle.open : wanted & hurdle.open;
    // Beside a hurdle, the head can reach only its own lane and the ones next to it.
    wanted =
        hurdle.isBesideHead ? exits & WithinASlide(Lanes().set(here), hurdle.open) : WithinASlide(exits, hurdle.open);
  }
  return wanted.any() ? Nearest(wanted, x) : here;
}

// The drag is relative: the head's shift since the touch began, scaled to the screen, is added to
// the touch point. Lanes past 1 are extrapolated from the first two centres, which takes even
// spacing for granted.
Vec2 FingerFor(float lane) {
  const Snake::ScreenAdapt& field = *Controller().screenAdapt;
  const Snake::TouchListening& touch = *Controller().touchListen;
  const float x = std::lerp(field.blockPosX()[0], field.blockPosX()[1], lane);
  return touch.TouchDownPos + Vec2((x - touch.HeadDownPos.x) * field.screenWidthRate(), 0);
}

}  // namespace

Vec2 SnakePlayer::BestFingerPoint() { return FingerFor(static_cast<float>(ChooseLane())); }

void SnakePlayer::Step() { SteerTo(static_cast<float>(ChooseLane())); }

void SnakePlayer::SteerTo(float lane) {
  // The first call only puts the finger down; dragging starts with the next one, as FingerFor
  // measures from the touch.
  if (std::exchange(isDown_, true)) {
    Input::FeedMove(FingerFor(lane));
  } else {
    Input::FeedDown(Controller().screenAdapt->screen() * Vec2(0.5f, 0.15f));
  }
  RunFrame();
}

void SnakePlayer::Lift() {
  if (std::exchange(isDown_, false)) Input::FeedUp();
  RunFrame();
}

void SnakePlayer::PlayToTheEnd() {
  for (int frame = 0; !Controller().isGameOver; ++frame) {
    // At 60 frames per second this is 300 * 60 = 18000 frames.
    if (frame == kPatienceSeconds * framesPerSecond_) throw std::runtime_error("the snake's run does not end");
    Step();
  }
  Lift();
}

void SnakePlayer::RunFrame() { driver_.Wait(1.0 / framesPerSecond_, framesPerSecond_); }

}  // namespace Lexivo
