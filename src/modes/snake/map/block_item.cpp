/*
 * Takes a block through its contacts: the correct word counts once and fades, while wrong words
 * and plain blocks wear down at timed contacts. A block in a row is placed relative to the row and
 * merely hidden when spent; one on its own goes through the map's queue.
 */
#include "modes/snake/map/block_item.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/tween/tween.h"
#include "framework/text/unicode.h"
#include "modes/snake/map/bar_item.h"

namespace Lexivo::Snake {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kFlashTime = 0.5f;
constexpr int kFlashStrokes = 2;
constexpr int kPlainBlockHits = 3;

}  // namespace

void BlockItem::WhenActivated() {
  triggerCount_ = 0;
  lastTriggerTime_ = kNever;
  // Killed before the resets below, so that an old fade or flash cannot write over them.
  KillTweensOwnedBy(*this);
  image->setColor({});
  txt_word->setAlpha(1);
}

void BlockItem::SetWord(std::string_view word, bool isCorrectAns) {
  word_ = word;
  txt_word->setText(word);
  image->setSprite(word.empty() ? plainSprite : wordSprite);
  type = word.empty() ? MapItemType::Block : isCorrectAns ? MapItemType::CorrectAns : MapItemType::WrongAns;
}

void BlockItem::Flash() {
  if (!image->isLive() || IsAnimating(*image)) return;
  Animate(*this, image).Tint(flashColor, kFlashTime).Flashes(kFlashStrokes).Loops(2, Loop::Yoyo);
}

void BlockItem::ReturnToPool() {
  triggerCount_ = 0;
  bar ? node().setActive(false) : MapItem::ReturnToPool();
}

std::optional<MapItemType> BlockItem::CheckTrigger(Vec2 headPos, float headRadius) {
  if (!IsTriggerHead(headPos, headRadius)) return std::nullopt;
  if (type == MapItemType::CorrectAns) {
    if (++triggerCount_ > 1) return std::nullopt;
    FadeAway();
  } else {
    // With a delta of 0.1, contacts at 0, 0.05 and 0.12 seconds count as two, the first and the
    // last. kNever lets the first one through.
    if (Clock::Time() - lastTriggerTime_ < deltaTriggerTime) return std::nullopt;
    lastTriggerTime_ = Clock::Time();
    ++triggerCount_;
    Wear();
  }
  return type;
}

bool BlockItem::IsTriggerHead(Vec2 headPos, float headRadius) const {
  const Vec2 centre = localPosition() + (bar ? bar->localPosition() : Vec2(0));
  // The gap from the head's centre to the rectangle's nearest point, zero inside it. With half
  // sizes (125, 50) and the head (145, 60) from the centre it is (20, 10), whose square is 500:
  // within a radius of 45 (2025).
  const Vec2 gap = glm::max(glm::abs(headPos - centre) - halfRectangle(), 0.f);
  return glm::dot(gap, gap) <= headRadius * headRadius;
}

void BlockItem::FadeAway() {
  KillTweensOwnedBy(*this);
  Animate(*this, txt_word).Fade(0, kFadeTime);
  Animate(*this, image).Fade(0, kFadeTime).OnComplete([this] { ReturnToPool(); });
}

void BlockItem::Wear() {
  using namespace BaseFramework::Unicode;
  // Cuts a UTF-16 unit rather than a UTF-8 byte, so "sea" lasts three contacts. word_ keeps the
  // full word.
  if (type == MapItemType::WrongAns) txt_word->setText(FromUtf16(ToUtf16(txt_word->text()).erase(0, 1)));
  if (type == MapItemType::WrongAns ? txt_word->text().empty() : triggerCount_ >= kPlainBlockHits) ReturnToPool();
}

}  // namespace Lexivo::Snake
