#include "game/scene/screen_fixes.h"
#include "game/toast/game_message.h"
#include "game/toast/message.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

// One line, so that a toast is never taller than the room that a scene keeps for it: a long text shrinks.
constexpr Vec2 kTextRoom{920, 64};

void BuildMessage(Node& root) {
  auto& toast = root.At(0, 120).Add<Message>();
  toast.emptyText = kit::Body(root, "").Named("EmptyText");
  toast.emptyText->setEnabled(false);
  toast.image = kit::Picture(toast.emptyText->node(), "plate_blue").Named("Image").Stretch(-56, -28, -56, -38);
  toast.text = kit::Body(root, "", {.color = kit::kCream}).Size(kTextRoom.x, kTextRoom.y);
  TextStyle oneLine = toast.text->style();
  oneLine.wrap = false;
  oneLine.minSize = kit::kSmallestText;
  toast.text->setStyle(oneLine);
}

}  // namespace

void BuildGameMessage(Node& root) {
  kit::Screen(root, "Overlay").Add<MainCameraCanvas>();
  root.Add<GameMessage>().messagePrefab = {"Message", BuildMessage};
}

}  // namespace Lexivo
