#pragma once

#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace Lexivo {

// One day of the daily reward's week.
class DailyLotteryItem : public Component {
 public:
  // Whether the day is collected already.
  void Init(bool isSign) { imageMask->node().setActive(isSign); }
  // Ticks the day off.
  void DoShowOn(Action onComplete = {});

  Ref<Image> imageMask;
  Ref<Image> imageTick;  // On the mask.
  Ref<Node> todayMark;
};

}  // namespace Lexivo
