/*
 * Builds the kit's buttons and switches in two steps. A look function draws pictures and text
 * under a child named "Face", then MakeButton adds the behaviour and points it at that face. Code
 * that needs only the look stops after the first step. Controls that are not silent raise the one
 * event behind OnClick, and pill buttons also get a component that greys them when disabled.
 */
#include "kit/buttons.h"

#include <algorithm>

#include "engine/core/static.h"

namespace kit {
namespace {

using engine::kLeft;
using engine::kRight;

// Hears the tap itself, ahead of the button, so that the click stays when the button's handlers are replaced.
class ClickSound : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerClick(const engine::PointerEvent&) override {
    if (RespondsToTaps()) OnClick()();
  }
  bool RespondsToTaps() const override {
    // Looked up at each tap, because this component is added before the Button it asks about. The
    // node must have a Button by the first tap.
    const Button& button = *node().Get<Button>();
    return button.isLive() && button.interactable();
  }
};

// Sounds for the player's flips only, not for those made by code.
class ClickingToggle : public engine::Toggle {
 public:
  void OnPointerClick(const engine::PointerEvent& event) override {
    // A disabled toggle makes no sound. The tap is passed on regardless, and the sound comes
    // before the flip.
    if (interactable()) OnClick()();
    Toggle::OnPointerClick(event);
  }
};

// A disabled pill turns grey: merely faded, it would be hard to read over scenery. Its text's outline turns with it,
// since a green or blue edge on grey looks like a fault.
class GreyWhenDisabled : public engine::Component {
 public:
  void WhenCreated() override {
    node().Get<Button>()->onLookChanged.Subscribe(*this, [this](Button::Look look) {
      const bool disabled = look == Button::Look::Disabled;
      // The grey picture lies over the coloured one, so showing or hiding it is enough and the
      // pill's own sprite stays unchanged.
      grey->setActive(disabled);
      if (text) text->outline.color = disabled ? greyOutline : outline;
    });
  }

  // PillButton fills these in after adding the component. `outline` is the colour to go back to
  // when the button is enabled again.
  engine::Ref<Node> grey;
  engine::Ref<Label> text;
  Color outline, greyOutline;
};

// The sprite of a pill and the colours that its text takes on it.
struct Paint {
  std::string_view sprite;
  Color text;
  Color outline;
};

// In the order of Tone.
constexpr Paint kPaints[] = {
    {"button_green", kWhite, kDeepGreen}, {"button_blue", kWhite, kDeepBlue}, {"button_ivory", kInk, kNoOutline},
    {"button_red", kWhite, kDeepRed},     {"button_gold", kInk, kNoOutline},  {"button_grey", kWhite, kInk},
};

// The icons that are drawn in plain white, to take the colour of the text beside them.
constexpr std::string_view kGlyphs[] = {"back",    "bell",  "calendar", "cart",   "check",  "clock", "close",
                                        "heart",   "help",  "home",     "levels", "mail",   "menu",  "music",
                                        "next",    "pause", "play",     "plus",   "replay", "share", "shield",
                                        "shuffle", "sound", "trash",    "minus",  "power"};

// Glyphs are tinted. Other sprites have colours of their own and are drawn with white, which
// leaves them as they are.
bool IsGlyph(std::string_view sprite) { return std::ranges::find(kGlyphs, sprite) != std::end(kGlyphs); }

// A touch area with an empty face.
Node& Blank(Node& parent, std::string name, float width, float height) {
  Node& node = CatchTouches(parent.Child(std::move(name)).Size(width, height));
  node.Child("Face").Stretch();
  return node;
}

// For nodes made by Blank only: the child is looked up by name and taken to exist.
Node& FaceOf(Node& node) { return *node.Find("Face"); }

Piece<Button> MakeButton(Node& look, Sound sound) {
  // Added ahead of the Button so that it hears the tap first. The other way round, a handler could
  // close the screen before the sound.
  if (sound == Sound::Click) look.Add<ClickSound>();
  auto& button = look.Add<Button>();
  // Only the face moves and fades with the button, while the node that catches the touches keeps
  // its place.
  button.face = FaceOf(look);
  return button;
}

// A coin and an amount, `height` high and as wide as the amount needs.
Node& Price(Node& parent, int amount, float height, const Lettering& style) {
  const std::string digits = std::to_string(amount);
  // The coin takes 1.1 heights and each digit about 0.62 of the letter size. For 250 on a pill 150
  // high, the height is 69 and the letters 61.5, so the width is 75.9 + 114.4 = 190.3.
  // `style.size` must be set.
  const float width = height * 1.1f + *style.size * 0.62f * static_cast<float>(digits.size());
  Node& price = parent.Child("Price").Size(width, height);
  Icon(price, "coin", height).Anchor(kLeft).Pivot(kLeft);
  // Starts right of the coin and reaches a quarter of the height beyond the row above and below,
  // which gives the digits more room than the coin's height.
  Number(price, digits, style).Stretch(height * 1.1f, -height / 4, 0, -height / 4);
  return price;
}

}  // namespace

engine::Event<>& OnClick() {
  // Made on the first call, so callers need not care about the order in which files are
  // initialized.
  static engine::Static<engine::Event<>> event;
  return *event;
}

Node& PillLook(Node& parent, Tone tone, std::string text, const ButtonStyle& style) {
  // The tone is the index into the table, so a new tone needs its row at the same position.
  const Paint& paint = kPaints[static_cast<int>(tone)];
  const float height = style.height;
  Node& pill = Blank(parent, text + " Button", style.width, height);
  Node& face = FaceOf(pill);
  // The sprite's edge and shadow hang below the rectangle.
  Picture(face, paint.sprite)
      .Named("Pill")
      .Stretch(-0.055f * height, -0.035f * height, -0.055f * height, -0.16f * height);

  const Lettering lettering{.size = 0.41f * height, .color = paint.text, .outline = paint.outline};
  // The text's insets from the left and right edges. They start at 0.3 of the height, 45 on a pill
  // 150 high, and grow below to make room for an icon or a price.
  float left = 0.3f * height;
  float right = left;
  if (style.video || !style.icon.empty()) {
    // The video mark wins when an icon is given as well.
    const std::string sprite = style.video ? "video" : style.icon;
    Icon(face, sprite, 0.64f * height, IsGlyph(sprite) ? paint.text : kWhite)
        .Named("Icon")
        .Anchor(kLeft)
        .At(0.6f * height, 0);
    left = height;
  }
  if (style.price) {
    Node& price = Price(face, *style.price, 0.46f * height, lettering).Anchor(kRight).Pivot(kRight).At(-right, 0);
    // Moves the text's right edge clear of the price: at height 150 a price 190.3 wide gives 45 +
    // 190.3 + 12 = 247.3.
    right += price.size().x + 0.08f * height;
  }
  Number(face, std::move(text), lettering).Stretch(left, 0.1f * height, right, 0.1f * height);
  return pill;
}

Node& RoundLook(Node& parent, std::string_view icon, const RoundStyle& style) {
  Node& round = Blank(parent, std::string(icon) + " Button", style.size, style.size);
  Node& face = FaceOf(round);
  Picture(face, "button_round").Named("Disc").Stretch();
  // The two anchors set the icon's extent as a share of the disc, so no size is given. On a disc
  // of 144 it is about 81 each way, a little above the centre.
  Icon(face, icon, 0, IsGlyph(icon) ? kCream : kWhite).Named("Icon").Anchor({0.22f, 0.24f}, {0.78f, 0.8f});
  if (style.price) {
    Piece<Image> tag = Picture(face, "pill", kNight).Named("Tag").Anchor(engine::kBottom).At(0, -6);
    const Node& price =
        Price(tag, *style.price, 42, {.size = kSmallestText, .color = kBrightGold, .outline = kNoOutline});
    // The tag is sized last, since its width follows from the amount: the price's own width and 26
    // to spare.
    tag.Size(price.size().x + 26, 54);
  }
  return round;
}

Piece<Button> PillButton(Node& parent, Tone tone, std::string text, const ButtonStyle& style) {
  Piece<Button> button = MakeButton(PillLook(parent, tone, std::move(text), style), style.sound);
  // Barely faded, because the grey picture already shows that the button is disabled.
  button->disabledOpacity = 0.9f;
  Node& pill = *button->face->Find("Pill");
  auto& greying = button.node().Add<GreyWhenDisabled>();
  // A child of the pill's picture, so it covers the same area, overhanging edge included. It stays
  // hidden until the look turns to Disabled.
  greying.grey = Picture(pill, "button_grey").Stretch().Inactive();
  greying.text = LabelOf(button.node());
  // Taken while the label still has its tone's colour, since this copy is what enabling restores.
  greying.outline = greying.text->outline.color;
  greying.greyOutline = kPaints[static_cast<int>(Tone::Grey)].outline;
  return button;
}

Piece<Button> MainButton(Node& parent, std::string text, const ButtonStyle& style) {
  return PillButton(parent, Tone::Green, std::move(text), style);
}

Piece<Button> SecondButton(Node& parent, std::string text, const ButtonStyle& style) {
  return PillButton(parent, Tone::Blue, std::move(text), style);
}

Piece<Button> TextButton(Node& parent, std::string text, Color color, Sound sound) {
  // The name needs the text too, so it is built here before the text is moved into the label.
  Piece<Button> button = BlankButton(parent, 420, kSmallestTouch, sound).Named(text + " Button");
  Body(*button->face, std::move(text), {.size = 52, .color = color}).Stretch();
  return button;
}

Piece<Button> RoundButton(Node& parent, std::string_view icon, const RoundStyle& style) {
  return MakeButton(RoundLook(parent, icon, style), style.sound);
}

Piece<Button> PictureButton(Node& parent, std::string_view sprite, Sound sound) {
  Piece<Button> button = BlankButton(parent, 0, 0, sound).Named(std::string(sprite) + " Button");
  // The size is known only once the image has its sprite, so the button starts at 0 by 0 and takes
  // the sprite's size here.
  button.node().setSize(button->face->Add<Image>(sprite).sprite().size());
  return button;
}

Piece<Button> BlankButton(Node& parent, float width, float height, Sound sound) {
  return MakeButton(Blank(parent, "Button", width, height), sound);
}

Piece<engine::Toggle> Switch(Node& parent, Sound sound) {
  Node& node = Blank(parent, "Switch", 180, kSmallestTouch);
  // The toggle brings its own sound because ClickSound looks for a Button, which this node does
  // not have.
  engine::Toggle& toggle = sound == Sound::Click ? node.Add<ClickingToggle>() : node.Add<engine::Toggle>();
  toggle.face = FaceOf(node);
  toggle.onMark = Picture(*toggle.face, "switch_on");
  toggle.offMark = Picture(*toggle.face, "switch_off");
  return toggle;
}

Label& PriceOf(const Node& button) {
  // A round button keeps its price inside the tag, a pill directly on the face. The tag is tried
  // first, and a button without either must not be passed.
  const engine::Ref<Node> tag = button.Find("Face/Tag");
  return LabelOf(tag ? *tag : *engine::Ref<Node>(button.Find("Face/Price")));
}

}  // namespace kit
