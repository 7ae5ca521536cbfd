#pragma once

#include "game/scene/base_controller.h"

namespace Lexivo {

// The home scene: its music, the daily reward, the pointers to the daily puzzle, and quitting on the back key.
class HomeController : public BaseController {
 public:
  static HomeController* GetInstance() { return InstanceAs<HomeController>(); }

  void OnShopClick();
  void OnModleClick();
  void CheckShowHomeDailyDialog();
  void CheckHomeDialyPoint();
  void AfterDailyLottery() { CheckShowHomeDailyDialog(); }

  Ref<Node> dailyRedPoint;

 private:
  void DoAwake() override;
  void EachFrame() override;
  void WhenPaused(bool paused) override;
};

}  // namespace Lexivo
