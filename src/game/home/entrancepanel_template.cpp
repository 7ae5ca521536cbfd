/*
 * Builds the home scene's title and buttons and ties them to the panel and the home controller.
 * The logo goes into one half and the buttons into the other, so that OnPlayClick can move them
 * apart. The daily button takes its look from the status that the panel sends when it starts.
 */
#include "game/home/entrancepanel.h"
#include "game/home/home_animations.h"
#include "game/home/home_controller.h"
#include "game/widgets/jelly_button.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

using DailyStatus = Entrancepanel::DailyStatus;

constexpr float kSideWidth = 440;
constexpr float kSideHeight = 130;

// It breathes while it waits, and wobbles when pressed before it leads on.
void AddPlayButton(Node& bottom, Entrancepanel& panel) {
  Node& button = kit::CatchTouches(bottom.Child("PlayButton").Size(680, 190).Anchor(kBottom).At(0, 580));
  panel.playNormalSprite = "play_large";
  panel.playDailySprite = "play_compact";
  panel.playImage = kit::Picture(button, panel.playDailySprite);
  kit::Number(button, "Play", {.size = 88, .outline = kit::kDeepGreen}).Size(500, 130).At(0, 8);
  auto& play = button.Add<PlayButton>();
  play.onPointUpEvent.Subscribe(panel, [&panel] { panel.OnPlayClick(); });
  play.PlayBreathe();
}

// Hidden at first, then grey under a lock, and at last blue with a gift peeping over it.
void AddDailyButton(Node& row, Entrancepanel& panel, HomeController& home) {
  Node& place = row.Child("Daily").Size(kSideWidth, kSideHeight);
  // Holds both the button and the gift, so switching it off for HIDE removes them together.
  panel.dailyButton = place;
  // BoxAnimation sets the icon's own height, so the outer node carries the offset: 34 + 60 = 94 at
  // rest, 34 + 90 = 124 raised.
  Node& gift = kit::Icon(place.Child("Gift").At(0, 34), "gift", 104).At(0, BoxAnimation::kRestHeight);
  gift.Add<BoxAnimation>();
  const auto button =
      kit::SecondButton(place, "Daily Puzzle", {.width = kSideWidth, .height = kSideHeight}).Named("DailyButton");
  Image& pill = *button->face->Find("Pill")->Get<Image>();
  Node& lock = kit::Icon(*button->face, "lock", 84).Anchor(kTop).At(0, 16);
  home.dailyRedPoint = kit::Badge(*button->face).Inactive();

  // OnDailyClick clears the flag that CheckHomeDialyPoint reads, so this order takes the red point
  // away on the same tap.
  button->onClick.Subscribe(panel, [&panel, &home] {
    panel.OnDailyClick();
    home.CheckHomeDialyPoint();
  });
  // DISABLE leaves a grey pill with the lock, ENABLE a blue one with the gift. This must be
  // listening before the panel starts, or the first status goes by unseen.
  panel.onDailyStatus.Subscribe(panel, [&place, &gift, &pill, &lock](DailyStatus status) {
    const bool open = status == DailyStatus::ENABLE;
    place.setActive(status != DailyStatus::HIDE);
    gift.setActive(open);
    lock.setActive(!open);
    pill.setSprite(open ? "button_blue" : "button_grey");
  });
}

void AddModesButton(Node& row, HomeController& home) {
  Node& place = row.Child("Modes").Size(kSideWidth, kSideHeight);
  auto& books = place.Add<TitleBookAnimation>();
  // Each book hops from the height given here: 84 up to 84 + 28 = 112.
  books.book1 = kit::Picture(place, "book_red").At(-40, 84).Turned(10);
  books.book2 = kit::Picture(place, "book_violet").At(40, 84).Turned(-10);
  const auto button = kit::SecondButton(place, "More Games", {.width = kSideWidth, .height = kSideHeight});
  button->onClick.Subscribe(home, [&home] { home.OnModleClick(); });
}

}  // namespace

// Fills home.dailyRedPoint on the way, which CheckHomeDialyPoint needs, so this must run before
// the controller's DoAwake.
Piece<Entrancepanel> AddEntrancepanel(Node& screen, HomeController& home) {
  Node& root = screen.Child("Entrancepanel").Stretch();
  auto& panel = root.Add<Entrancepanel>();
  panel.topTransform = root.Child("Top").Stretch();
  kit::Logo(*panel.topTransform).At(0, 460);

  Node& bottom = root.Child("Bottom").Stretch();
  panel.bottomTransform = bottom;
  AddPlayButton(bottom, panel);
  Node& row = bottom.Child("Row").Anchor(kBottom).At(0, 300).Size(1000, kSideHeight);
  row.Add<RowLayout>(LineStyle{.spacing = 30});
  AddDailyButton(row, panel, home);
  AddModesButton(row, home);
  return panel;
}

}  // namespace Lexivo
