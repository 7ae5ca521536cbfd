/*
 * Keeps the row of selected letters in step with the wheel's selection and shows the verdict by
 * changing the background sprite. After a release the row lingers under a delayed job, which the
 * next gesture stops in order to empty the row at once.
 */
#include "game/wheel/selected_panel.h"

#include <algorithm>

#include "engine/core/screen.h"

namespace Lexivo {
namespace {

constexpr float kPhoneAspect = 9.f / 16;
constexpr float kTabletAspect = 3.f / 4;

// Switched off first, so that the strip closes up in this very frame.
void Discard(SelectedLetter& letter) { letter.node().Inactive().Destroy(); }

}  // namespace

SelectedLetter& SelectedLetter::Create(Node& parent, const Template<SelectedLetter>& from, char letter) {
  SelectedLetter& made = Instantiate(from, &parent);
  made.node().setName(from.name + "_" + letter);
  made.letter->setLetter(letter);
  // The letter is drawn centred on its ink, so the gap falls half on either side.
  const float inkWidth = InkBounds(made.letter->letterImage->layout()).size().x;
  // Ink 50 wide with a gap of 10 makes a cell of 60, which leaves 10 between neighbouring inks.
  made.node().setSize({inkWidth + made.gap, made.node().size().y});
  return made;
}

void SelectedPanel::WhenCreated() {
  // Runs from 0 at 9:16 to 1 at 3:4, so a minScale of 0.8 gives 0.9 halfway between. A narrower
  // screen makes it negative, and the cap then holds the scale at 1.
  const float widening = (Screen::Size().x / Screen::Size().y - kPhoneAspect) / (kTabletAspect - kPhoneAspect);
  node().Scaled(std::min(1.f, 1 - (1 - minScale) * widening));
}

void SelectedPanel::AddLetter(char letter) {
  selectedLetters_.push_back(SelectedLetter::Create(node(), letterPrefab, letter));
  bgImage->setEnabled(true);
}

void SelectedPanel::RemoveLast() {
  if (selectedLetters_.empty()) return;
  Discard(*selectedLetters_.back());
  selectedLetters_.pop_back();
}

void SelectedPanel::RemoveAll(bool isAnswer) {
  bgImage->setSprite(isAnswer ? rightBg : errorBg);
  RemoveAll();
}

// The job is kept so that StopClearCoroutine can cut the wait short.
void SelectedPanel::RemoveAll() { lastCoroutine_ = Start(Clear(kLingerSeconds)); }

Routine SelectedPanel::Clear(float delay) {
  co_await Seconds(delay);
  DoClear();
}

void SelectedPanel::DoClear() {
  if (selectedLetters_.empty()) return;
  while (!selectedLetters_.empty()) RemoveLast();
  // The verdict's sprite must not carry over to the next word.
  bgImage->setSprite(normalBg);
  bgImage->setEnabled(false);
}

void SelectedPanel::StopClearCoroutine() {
  if (!node().activeInTree()) return;
  lastCoroutine_.Stop();
  DoClear();
}

}  // namespace Lexivo
