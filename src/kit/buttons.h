#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "kit/labels.h"
#include "kit/pictures.h"

// A button's pictures and text are under its child "Face", which sinks when pressed and fades when disabled.
namespace kit {

using engine::Button;

// Raised by a click on any kit control that is not silent. The game plays its click sound on it.
engine::Event<>& OnClick();

// Silent is for a control whose behaviour plays a sound of its own.
enum class Sound { Click, Silent };
enum class Tone { Green, Blue, Ivory, Red, Gold, Grey };

struct ButtonStyle {
  float width = 560;
  float height = 150;                       // The text and the marks scale with it.
  std::string icon = {};                    // A sprite before the text.
  bool video = false;                       // The mark of a button that plays a video, in the icon's place.
  std::optional<int> price = std::nullopt;  // A coin and an amount after the text.
  Sound sound = Sound::Click;
};

// Green: the one main action of a screen.
Piece<Button> MainButton(Node& parent, std::string text, const ButtonStyle& style = {});
// Blue: any other action.
Piece<Button> SecondButton(Node& parent, std::string text, const ButtonStyle& style = {});
Piece<Button> PillButton(Node& parent, Tone tone, std::string text, const ButtonStyle& style = {});
// Bare words for the lesser choice, such as "No, thanks". Off paper, pass kCream.
Piece<Button> TextButton(Node& parent, std::string text, Color color = kSoftInk, Sound sound = Sound::Click);

struct RoundStyle {
  float size = 144;
  std::optional<int> price = std::nullopt;  // On a tag below it.
  Sound sound = Sound::Click;
};

// An icon on a blue disc in a gold rim. The icon is its descendant "Face/Icon".
Piece<Button> RoundButton(Node& parent, std::string_view icon, const RoundStyle& style = {});
// A button that is just a sprite, at the sprite's size. Further things go on its `face`.
Piece<Button> PictureButton(Node& parent, std::string_view sprite, Sound sound = Sound::Click);
// The same with nothing on its face yet.
Piece<Button> BlankButton(Node& parent, float width, float height, Sound sound = Sound::Click);

// The looks alone, catching touches but with no Button, for behaviour that handles the pointer itself.
Node& PillLook(Node& parent, Tone tone, std::string text, const ButtonStyle& style = {});
Node& RoundLook(Node& parent, std::string_view icon, const RoundStyle& style = {});

// An on-off switch, 180 wide. For behaviour that swaps pictures itself there are "switch_on" and "switch_off".
Piece<engine::Toggle> Switch(Node& parent, Sound sound = Sound::Click);

// The amount of a button that was made with a price.
Label& PriceOf(const Node& button);

}  // namespace kit
