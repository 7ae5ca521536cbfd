#pragma once

#include "engine/ui/button.h"
#include "game/dialog/dialog.h"

namespace Lexivo::Snake {

// Shows a video; with its reward closes the dialog and replays the level. One that cannot be shown counts as skipped.
// `onSkip` runs only while the dialog lives, so it may capture it.
void ReplayAfterVideo(Dialog& dialog, Action onSkip);

// The end of a lost run: a replay for a video, or the way out.
class SnakeDefeatDialog : public Dialog {
 public:
  Ref<Button> restartButton;
  Ref<Button> giveupButton;
  Ref<Button> tapButton;  // The way out when there is no video.

 private:
  void WhenCreated() override;
  void ShowButtons(bool withVideo);
};

// However it goes away, the run goes on or the scene is left.
class SnakePausedDialog : public Dialog {
 public:
  Ref<Button> resumeButton;
  Ref<Button> giveupButton;

 private:
  void WhenCreated() override;
};

void BuildSnakeDefeatDialog(Node& root);
void BuildSnakePausedDialog(Node& root);

}  // namespace Lexivo::Snake
