/*
 * Parks the book above the field, then flies it in and opens its pages. Restart fills in the
 * reference and empties the verse, BarItem adds words during the run, and Show reveals both once
 * the flight ends.
 */
#include "modes/snake/map/book_item.h"

#include "framework/text/unicode.h"
#include "game/managers.h"
#include "modes/snake/screen_adapt.h"
#include "modes/snake/snake_controller.h"
#include "modes/snake/verse/lection_content.h"

namespace Lexivo::Snake {
namespace {

constexpr float kFallingScale = 0.6f;
constexpr float kBehindFinishLine = 700;  // On a field of the standard height.
constexpr float kFlightTime = 1;
constexpr float kLightTime = 0.4f;

}  // namespace

void BookItem::Restart() {
  const ScreenAdapt& field = *Controller().screenAdapt;
  KillTweensOwnedBy(*this);
  node().Scaled(kFallingScale).setActive(true);
  // A field 1.1 times the standard height puts the book 770 above the top, so the gap behind the
  // finish line scales with the field.
  setLocalPosition({0, field.top() + field.canvas().y * kBehindFinishLine / field.standard().y});
  lightEffect->setActive(false);

  ClearLectionItem();
  lectionContent->Restart();
  if (const SnakeLevelBean* level = GameManager::gameSnake->CurrentLevel()) {
    genesisContent->AddWord(BaseFramework::Unicode::ToUpper(level->genesis), true, false);
  }
}

void BookItem::Show(Action onComplete) {
  GameManager::gameSound->Play("level_pass");
  // FallOff moves the same position, so the map must be at rest during the flight.
  Animate(*this).Move(Vec3(1), kFlightTime);
  Animate(*this).Scale(1, kFlightTime).OnComplete([this, onComplete = std::move(onComplete)] {
    lectionContent->DoShow();
    genesisContent->DoShow();
    lightEffect->setActive(true);
    lightEffect->setOpacity(0);
    Animate(*this, lightEffect).Opacity(1, kLightTime);
    if (onComplete) onComplete();
  });
}

void BookItem::ClearLectionItem() {
  lectionContent->ClearItem();
  genesisContent->ClearItem();
}

void BookItem::WhenDeactivated() { KillTweensOwnedBy(*this); }

}  // namespace Lexivo::Snake
