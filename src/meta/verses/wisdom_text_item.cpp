/*
 * Shows one letter of a verse in two labels, a faint one in place and a real one that flies in
 * over it. Create takes a cell from the pool and resets it; Show then runs one tween sequence,
 * which ends by clearing the faint copy.
 */
#include "meta/verses/wisdom_text_item.h"

#include "framework/pool/mono_pool_manager.h"
#include "meta/verses/verse_text.h"

namespace Lexivo {
namespace {

constexpr int kPoolSize = 40;
constexpr float kFlightTime = 0.5f;
constexpr float kLandingScale = 1.3f;
constexpr float kSettleAfter = 1;

}  // namespace

WisdomTextItem& WisdomTextItem::Create(Node& parent, const Template<WisdomTextItem>& from, char c, bool show) {
  WisdomTextItem& cell = TakeFromPool(parent, from, kPoolSize);
  cell.setLetter(c);
  // Must follow setLetter, which fills the faint label that a visible cell has to clear.
  cell.setShow(show);
  return cell;
}

void WisdomTextItem::setLetter(char letter) {
  letter_ = letter;
  const std::string shown(1, letter);
  text->setText(shown);
  hideText->setText(shown);
  slot->setActive(VerseText::IsLetter(letter));
}

void WisdomTextItem::setShow(bool show) {
  show_ = show;
  PutLetterInPlace(show ? 1 : 0);
  effect->setActive(false);
  if (show) hideText->setText("");
}

void WisdomTextItem::Show(Vec3 startPosition, bool force) {
  if (!force && (show_ || playing_)) return;
  playing_ = true;
  sequence_.Kill();
  PutLetterInPlace(1);
  // Comes after PutLetterInPlace, which would otherwise move the letter back to the cell and leave
  // no distance to fly.
  text->node().setWorldPosition(startPosition);
  effect->setActive(true);

  const Animate letter(*this, text);
  sequence_ = Sequence(*this)
                  .Append(letter.MoveAnchored(Vec2(0), kFlightTime))
                  .Join(letter.Scale(kLandingScale, kFlightTime))
                  .Call([this] {
                    // At 0.5 seconds the letter has landed at 1.3 times its size, so the shine and
                    // the faint copy can go.
                    effect->setActive(false);
                    hideText->setText("");
                  })
                  .Insert(kSettleAfter, letter.Scale(1, kFlightTime));
}

void WisdomTextItem::WhenResized() {
  if (!text) return;
  for (const auto& label : {text, hideText}) label->setFontSize(node().size().y * fontSizeToHeight);
}

void WisdomTextItem::PutLetterInPlace(float scale) { text->node().At(0, 0).Scaled(scale); }

}  // namespace Lexivo
