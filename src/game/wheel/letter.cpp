/*
 * Keeps a tile's character and its drawn label in step.
 */
#include "game/wheel/letter.h"

namespace Lexivo {

void Letter::setLetter(char letter) {
  letter_ = letter;
  if (!letterImage) letterImage = node().Get<Label>();
  letterImage->setText({&letter_, 1});
}

}  // namespace Lexivo
