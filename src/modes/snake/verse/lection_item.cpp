/*
 * Shows a single character and animates its reveal. SetChar stores the character and its result,
 * from which Show later picks the colour and the missed mark. Both pass through ResetText, which
 * ends the item's running tweens first, so an earlier reveal cannot go on changing the new letter.
 */
#include "modes/snake/verse/lection_item.h"

#include "engine/tween/tween.h"
#include "framework/text/unicode.h"

namespace Lexivo::Snake {
namespace {

constexpr float kPopScale = 1.3f;
constexpr float kPopTime = 0.3f;
constexpr float kPulseTime = 0.25f;
constexpr int kPulseStrokes = 4;
constexpr float kTintDelay = 0.5f;
constexpr float kTintTime = 0.5f;

}  // namespace

void LectionItem::SetChar(char16_t c, bool isCorrect, bool doShow) {
  using namespace BaseFramework::Unicode;
  const std::string text = FromUtf16({&c, 1});
  // Digits, commas and blanks have no case, so both conversions agree and the character counts as
  // correct.
  const bool isLetter = ToUpper(text) != ToLower(text);
  c_ = c;
  isCorrect_ = isCorrect || !isLetter;
  letterText->setText(text);
  ResetText();
  doShow ? Show() : letterText->setColor(correctColor);
}

void LectionItem::Show() {
  if (c_ == u' ') return;
  ResetText();
  effect->setActive(true);
  missedMark->setActive(!isCorrect_);
  const Animate letter(*this, letterText);
  letter.Scale(kPopScale, kPopTime).OnComplete([this] {
    effect->setActive(false);
    Animate(*this, letterText).Scale(1, kPopTime);
  });
  // An even number of strokes ends where it began, after 4 × 0.25 = 1 second, just as the delayed
  // tint finishes (0.5 + 0.5).
  letter.Field(letterText->underlay.dilation, 1, kPulseTime).Loops(kPulseStrokes, Loop::Yoyo);
  letter.Field(letterText->glow.power, 1, kPulseTime).Loops(kPulseStrokes, Loop::Yoyo);
  letter.Tint(isCorrect_ ? correctColor : wrongColor, kTintTime).Delay(kTintDelay);
}

void LectionItem::ResetText() {
  KillTweensOwnedBy(*this);
  letterText->node().Scaled(1);
  letterText->underlay.dilation = -1;
  letterText->glow.power = 0;
  letterText->setColor({});
  effect->setActive(false);
  missedMark->setActive(false);
}

void LectionItem::OnRecycle() {
  KillTweensOwnedBy(*this);
  PooledItem::OnRecycle();
}

}  // namespace Lexivo::Snake
