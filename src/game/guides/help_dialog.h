#pragma once

#include <vector>

#include "engine/ui/line_renderer.h"
#include "game/dialog/dialog.h"
#include "game/wheel/letter_block.h"

namespace Lexivo {

// How to play: a hand drags across a few tiles, over and over.
class HelpDialog : public Dialog {
 public:
  void Play();
  void Cancel() override;

  Ref<LineRenderer> lineRenderer;
  Ref<Node> handTransform;
  std::vector<Ref<LetterBlock>> letterBlocks;  // In the order that the hand visits them.

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void StartPass();
  void FollowHand();

  std::vector<Vec3> path_;
  Tween sequence_;
  std::size_t nextTile_ = 0;
};

void BuildHelpDialog(Node& root);

}  // namespace Lexivo
