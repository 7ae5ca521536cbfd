/*
 * Runs the tiles of the letter pool and the lights that circle a tile while the tutorial points at
 * it. A tile comes from the object pool through Create, reports taps through OnClick, and goes
 * back through OnRecycle, which undoes what the puzzle and the tutorial did to it. Hiding affects
 * only its Block child, so the tile's own node keeps its place in the row.
 */
#include "modes/challenge/puzzle/challenge_letter_block.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/geometry/ez_path.h"
#include "framework/geometry/ui_geometry.h"
#include "game/wheel/letter.h"
#include "modes/challenge/puzzle/puzzle_pool.h"

namespace Lexivo {
namespace {
constexpr float kLightInset = 20;
constexpr float kLapTime = 2;
constexpr int kCurveResolution = 10;
}  // namespace

MoveEffect& MoveEffect::Create(Node& parent, const Template<MoveEffect>& from, int index) {
  MoveEffect& effect = Instantiate(from, &parent);
  effect.index = index;
  // It shows once it is on its path.
  effect.node().setOpacity(0);
  return effect;
}

void MoveEffect::WhenStarted() {
  After(0, [this] { Run(); });
}

void MoveEffect::Run() {
  // With a parent 150 wide, a is 55 for light 0 and -55 for light 1, so they start at opposite
  // corners and stay half a lap apart. The lap ends on its first corner, so repeating it causes no
  // jump.
  const float a = (node().parent()->size().x / 2 - kLightInset) * (index % 2 == 0 ? 1.f : -1.f);
  std::vector<Vec3> lap{{a, a, 0}, {-a, a, 0}, {-a, -a, 0}, {a, -a, 0}, {a, a, 0}};
  for (Vec3& corner : lap) corner += offset;
  node().setLocalPosition(lap.front());
  node().setOpacity(1);
  Animate(*this).Path(EzPath::GetSmoothPoints(lap, kCurveResolution), kLapTime).Ease(Ease::Linear).Loops(kForever);
}

ChallengeLetterBlock& ChallengeLetterBlock::Create(Node& parent, const Template<ChallengeLetterBlock>& from,
                                                   char letter, int index, Click onClick) {
  // The tile may have been used before, so its letter, index and handler are all set anew.
  ChallengeLetterBlock& block = TakeFromPool(from, parent);
  block.letter_->setLetter(letter);
  block.index_ = index;
  block.OnClick = std::move(onClick);
  return block;
}

void ChallengeLetterBlock::WhenCreated() {
  blockObject_ = node().Find("Block");
  letter_ = node().GetInChildren<Letter>();
  node().GetInChildren<Button>()->onClick.Subscribe(*this, [this] {
    if (OnClick) OnClick(*this);
  });
}

char ChallengeLetterBlock::letter() const { return letter_->letter(); }

void ChallengeLetterBlock::setIsActive(bool active) {
  isActive_ = active;
  blockObject_->setActive(active);
  // The lights are children of the hidden node; switching them off too keeps them from coming back
  // when the tile does.
  if (!active) HidenGuideSelected();
}

void ChallengeLetterBlock::ShowGuideSelected() {
  for (int i = 0; i < std::ssize(moveEffects_); ++i) {
    // Under the visible tile, so that the lights are lifted with it.
    if (!moveEffects_[i]) moveEffects_[i] = MoveEffect::Create(*blockObject_, moveEffectPrefab, i);
    moveEffects_[i]->node().setActive(true);
  }
}

void ChallengeLetterBlock::HidenGuideSelected() {
  for (const auto& effect : moveEffects_) {
    if (effect) effect->node().setActive(false);
  }
}

void ChallengeLetterBlock::ChangeCanvas(const std::string& name, int order) {
  SceneObjectExtension::ChangeCanvasSorting(*blockObject_, name, order);
  isChanegCanvas_ = name == "Dialog";
}

void ChallengeLetterBlock::OnRecycle() {
  OnClick = {};
  setIsActive(true);
  if (isChanegCanvas_) ChangeCanvas("Default", kPlaceOrder);
  // Emptying the array makes the next ShowGuideSelected create new lights instead of using
  // destroyed ones.
  for (const auto& effect : std::exchange(moveEffects_, {})) {
    if (effect) effect->node().Destroy();
  }
}

}  // namespace Lexivo
