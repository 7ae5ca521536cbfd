#pragma once

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "framework/pool/recyclable_item.h"

namespace Lexivo {

class ToastPlace;

// The word of praise that pops up for each word found in a row. Where the scene keeps a toast place, it holds the
// place from the moment it pops up until it is given back to its pool, so that no toast shows with it.
class Combo : public RecyclableItem {
 public:
  // From the scene's pool, at its parent's centre, where it stands again once recycled. `onComplete` runs when it has
  // faded, 1.5 s later.
  static Combo& Create(Node& parent, const Template<Combo>& from, int combo, Action onComplete = {});

  void setCombo(int combo);
  void OnRecycle() override;

  Ref<Image> image;
  Ref<Node> effect;
  std::array<std::string, 4> textSprites;  // For 1, 2, 3, and 4 or more.
  Action onComplete;

 private:
  void WhenActivated() override;
  void WhenDestroyed() override;
  void LetThePlaceGo();

  Ref<ToastPlace> place_;
};

// The praise stands on the popup's root, where the combo's coin sets off: this high, and 580 wide at most. Popping up
// it swells a tenth past its size.
inline constexpr float kPraiseHeight = 160;
inline constexpr float kPraiseSwell = 1.1f;

Template<Combo> ComboTemplate();

}  // namespace Lexivo
