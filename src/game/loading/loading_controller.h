#pragma once

#include "game/scene/base_controller.h"
#include "game/widgets/progress_bar.h"

namespace Lexivo {

// The first scene, which hands over to the loading scene at once.
class Splash : public Component {
 public:
  Routine LoadAfterASecond();

 private:
  void WhenStarted() override;
};

// Asks for the user agreement, loads the content behind a progress bar and opens the first real scene.
class LoadingController : public BaseController {
 public:
  static LoadingController* GetInstance() { return InstanceAs<LoadingController>(); }

  Ref<ProgressBar> progressBar;

 private:
  void WhenCreated() override;
  void AskForAgreement();
  void StartLoading();
  void ShowProgress(float progress);
  static void Finish();
};

}  // namespace Lexivo
