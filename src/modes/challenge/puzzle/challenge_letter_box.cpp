/*
 * Shows the answer's letters in boxes and keeps the link between a box and the tile whose letter
 * it took. Hold and Release move a letter in and out, SetResult and SetNormal colour it, and
 * SetHint fixes the right letter in place. OnRecycle clears all of this before the box is used
 * again.
 */
#include "modes/challenge/puzzle/challenge_letter_box.h"

#include "framework/geometry/ui_geometry.h"
#include "modes/challenge/puzzle/challenge_letter_block.h"
#include "modes/challenge/puzzle/puzzle_pool.h"

namespace Lexivo {

using enum ChallengeLetterStatus;

void ChallengeLetter::setLetter(char letter) {
  letter_ = letter;
  // The stored letter is kept even when it does not show; 0 is what marks an empty box.
  text->setText(letter >= 'A' && letter <= 'Z' ? std::string(1, letter) : "");
}

void ChallengeLetter::setStatus(ChallengeLetterStatus status) {
  const Colors& colors = status == RIGHT ? rightColors : status == ERROR ? errorColors : normalColors;
  text->setColor(colors.letter);
  text->outline.color = colors.outline;
}

ChallengeLetterBox& ChallengeLetterBox::Create(Node& parent, const Template<ChallengeLetterBox>& from, char rightLetter,
                                               int index, Click onClick) {
  ChallengeLetterBox& box = TakeFromPool(from, parent);
  box.rightLetter = rightLetter;
  box.index = index;
  box.OnClick = std::move(onClick);
  return box;
}

void ChallengeLetterBox::WhenCreated() {
  contentTransform_ = node().Find("Content");
  challengeLetter_ = node().GetInChildren<ChallengeLetter>();
  image_ = node().Find("Content/Box")->Get<Graphic>();
  button_ = node().Get<Button>();
  button_->onClick.Subscribe(*this, [this] {
    if (OnClick) OnClick(*this);
  });
}

void ChallengeLetterBox::Hold(ChallengeLetterBlock& block) {
  block.setIsActive(false);
  letterBlock_ = block;
  challengeLetter_->setLetter(block.letter());
}

// The caller decides what becomes of the tile: a tap on the box shows it again, while
// RemoveLetters leaves it hidden.
Ref<ChallengeLetterBlock> ChallengeLetterBox::Release() {
  challengeLetter_->setLetter(0);
  return std::exchange(letterBlock_, {});
}

void ChallengeLetterBox::SetResult(bool right) {
  if (!isHinted_) challengeLetter_->setStatus(right ? RIGHT : ERROR);
}

void ChallengeLetterBox::SetNormal() {
  if (!isHinted_) challengeLetter_->setStatus(NORMAL);
}

void ChallengeLetterBox::SetHint() {
  // Sets the letter itself, so the hint shows even if no tile was found for it.
  challengeLetter_->setLetter(rightLetter);
  SetHinted(true);
}

void ChallengeLetterBox::SetHinted(bool hinted) {
  isHinted_ = hinted;
  challengeLetter_->setStatus(hinted ? RIGHT : NORMAL);
  image_->setEnabled(!hinted);
  // A hinted box ignores taps, so its letter cannot be sent back.
  button_->setInteractable(!hinted);
}

void ChallengeLetterBox::ChangeCanvas(const std::string& name, int order) {
  SceneObjectExtension::ChangeCanvasSorting(*contentTransform_, name, order);
}

void ChallengeLetterBox::OnGameComplete() {
  // Hinted boxes had their image switched off; the finished word shows it on all.
  image_->setEnabled(true);
  ChangeCanvas("Dialog", kLiftedOrder);
}

void ChallengeLetterBox::OnRecycle() {
  OnClick = {};
  Release();
  // Also restores the normal colours, the image and the button.
  SetHinted(false);
  ChangeCanvas("Default", 0);
}

}  // namespace Lexivo
