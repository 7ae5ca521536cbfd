#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"

namespace Lexivo {

// Switches scenes by name, behind a curtain.
class GameScene : public Component {
 public:
  // Ignored while a curtain load runs. `isHomeToGame` has no effect.
  void LoadScene(const std::string& name, bool useLoadingScreen = true, bool isHomeToGame = false);
  const std::string& currentSceneName() const;
  // The scene that was active at the last accepted LoadScene.
  const std::string& lastSceneName() const { return lastSceneName_; }
  bool loadingScene() const { return loadingScene_; }

  // Closes the curtain, runs the action behind it and opens it again. The action captures values and Refs.
  void DoAnimation(Action closeFinishAction);
  void DoClose();
  void DoOpen();

  // Where the panels rest while the curtain is open; closed, their pivots meet in the middle of the screen.
  Ref<Node> leftPosition;
  Ref<Node> rightPosition;
  std::vector<Ref<Node>> lefts;
  std::vector<Ref<Node>> rights;
  // Catches every touch from the moment that the curtain starts to close until it starts to open.
  Ref<Node> blocker;

 private:
  Routine LoadBehindCurtain(std::string name);
  void Slide(Node& panel, float worldX, bool hideAtEnd);

  bool loadingScene_ = false;
  std::string lastSceneName_;
};

void BuildGameScene(Node& root);

}  // namespace Lexivo
