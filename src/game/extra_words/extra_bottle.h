#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace Lexivo {

// The jar beside the wheel. Its stars fill up as extra words are found, and a tap opens their dialog.
class ExtraBottle : public Component {
 public:
  // A flying word has arrived.
  void OnExtraWordAdd();
  static bool isCanShow();
  void ShowBottle() { node().setActive(true); }
  void HideBottle() { node().setActive(false); }
  void OnBottoleShowed();
  // From 0 to 1.
  void setProgress(float fraction);
  // The last star to be lit; -1 for none.
  void SetIndex(int index);
  void ChangeStar(Image& star, bool show, float delay);

  void EachFrame() override;

  Ref<Image> effect;                          // The glow of a full jar.
  std::string materialNormal, materialLight;  // The jar's sprites.
  Color lightColor;                           // What the glow pulses to.
  std::vector<Ref<Image>> progressImages;
  Ref<Image> bottleImage;

 private:
  void WhenCreated() override;
  void ShowFull(bool full);

  int index_ = -1;
  Tween pulse_;
  Tween bounce_;
};

// `slot` is an empty node where the jar, 144 across, rests: kit::kCornerInset from the screen's left edge.
ExtraBottle& AddExtraBottle(Node& slot);

}  // namespace Lexivo
