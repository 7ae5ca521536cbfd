#pragma once

#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace Lexivo {

// One capital letter, drawn by the Label on the same node so that it is crisp at every size.
class Letter : public Component {
 public:
  char letter() const { return letter_; }
  void setLetter(char letter);

  Ref<Label> letterImage;  // Looked up when the letter is first set.

 private:
  char letter_ = 0;
};

// A child "Letter" in the tiles' typeface, in ink.
Piece<Letter> AddLetter(Node& parent, float fontSize);

}  // namespace Lexivo
