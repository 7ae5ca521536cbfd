#pragma once

#include <vector>

#include "framework/library/transition/transition_base.h"
#include "framework/singleton/framework_singleton.h"

namespace BaseFramework {

// Covers the screen with black strips that turn like a window blind. Inactive except from Enter to the end of Exit.
class BlindTransition : public MonoSingleton<BlindTransition, TransitionBase> {
 public:
  static constexpr char kNodeName[] = "BlindTransition";

  void Enter() override;
  void Exit() override;
  void OnSingletonInit() override;

  float cellSize = 120;  // A strip's width, in units of the ideal screen.
  float rotation = 30;   // The strips' lean, in degrees.

 private:
  void OnExitComplete() override;
  void InitCanvas();
  void Init();
  // Turns the strips one after another about the vertical axis.
  Tween TurnInOrder(const std::vector<Ref<Node>>& strips, float fromDegrees, float toDegrees);

  std::vector<Ref<Node>> cellList_;
};

}  // namespace BaseFramework
