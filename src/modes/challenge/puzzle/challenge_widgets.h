#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace Lexivo {

// The verdict on a full row: a picture that fades in and out.
class ChallengeStatus : public Component {
 public:
  void SetStatus(bool isRight);
  void ResetColor();

  Ref<Image> image;
  Sprite rightSprite;
  Sprite errorSprite;

 private:
  Tween fade_;
};

// One of the pictures, in its frame.
class ChallengeImage : public Component {
 public:
  void setSprite(Sprite sprite) { contentImage->setSprite(std::move(sprite)); }
  void setHeight(float height) { node().setSize({node().size().x, height}); }

  Ref<Image> contentImage;
};

// Fills its slots with the current challenge's pictures.
class ChallengeImageContent : public Component {
 public:
  std::vector<Ref<ChallengeImage>> challengeImages;
  bool changeSize = true;  // Makes each slot half as high as this node.

 private:
  void WhenStarted() override;
};

// The button that removes decoys, with its price.
class DeleteButton : public Component {
 public:
  Event<> onClick;
  Ref<Button> button;
  Ref<Label> coinText;

 private:
  void WhenCreated() override;
};

}  // namespace Lexivo
