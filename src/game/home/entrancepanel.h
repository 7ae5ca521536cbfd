#pragma once

#include <string>

#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace Lexivo {

class HomeController;

// The ways from the home scene into play: the next level and the daily puzzle.
class Entrancepanel : public Component {
 public:
  enum class DailyStatus { HIDE, DISABLE, ENABLE };

  void OnPlayClick();
  void OnDailyClick();
  void OnDailyEnable() { Show(DailyStatus::ENABLE); }
  void OnDailyDisable() { Show(DailyStatus::DISABLE); }
  void OnDailyHide() { Show(DailyStatus::HIDE); }
  // Whether today's puzzle is still to be played.
  static bool IsDailyDeady();

  Ref<Node> topTransform;
  Ref<Node> bottomTransform;
  Ref<Image> playImage;
  Ref<Node> dailyButton;  // With all that is drawn with it: the gift over it and the red point.
  std::string playNormalSprite;
  std::string playDailySprite;  // Leaves room for the daily button.
  DailyStatus dailyStatus = DailyStatus::HIDE;

  // For the template, which decides how the daily button looks in each state.
  Event<DailyStatus> onDailyStatus;

 private:
  void WhenStarted() override;
  void Show(DailyStatus status);
};

// Fills a kit screen with the title and the buttons.
Piece<Entrancepanel> AddEntrancepanel(Node& screen, HomeController& home);

}  // namespace Lexivo
