/*
 * Subscribes to the click of the Button on its node when created; without a Button it stays idle.
 */
#include "game/widgets/play_button_sound.h"

#include "engine/ui/button.h"
#include "game/managers.h"

namespace Lexivo {

void PlayButtonSound::WhenCreated() {
  if (auto* button = node().Get<Button>()) button->onClick.Subscribe(*this, [this] { Play(); });
}

void PlayButtonSound::Play() { GameManager::gameSound->PlayButton(); }

}  // namespace Lexivo
