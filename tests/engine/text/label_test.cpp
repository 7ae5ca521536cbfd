/*
 * Lays out labels on a canvas and checks lines, font size, glyph positions, colours and links,
 * then types into an input field. Make() adds a new label for each case, and layout() is read
 * directly, without running frames. Tap() and Type() feed input and then run frames, so their
 * effects can be checked as soon as they return.
 */
#include "engine/ui/label.h"

#include "engine/core/screen.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Text : public testing_support::EngineTest {
 protected:
  Text() { canvas.Add<ScreenCanvas>(); }

  Label& Make(std::string text, Vec2 size, TextStyle style = {}) {
    return canvas.Child("Label").Size(size.x, size.y).Add<Label>(std::move(text), std::move(style));
  }

  // `point` is measured from the lower left corner of the label.
  void Tap(const Label& label, Vec2 point) {
    // From the label's own space to the world and from there to the screen, which is where input
    // is given.
    Input::FeedDown(Screen::FromWorld(label.node().worldTransform().Point(label.node().rect().min + point)));
    Input::FeedUp();
    Frames(3);
  }

  void Type(std::string_view keys) {
    Input::FeedText(keys);
    Frames();
  }

  Node& canvas = Scenes::Root().Child("Canvas");
};

TEST_F(Text, WrapsAtSpacesAndSplitsOnlyWordsThatCannotFit) {
  // The width is exactly that of "In the", so spaces at the end must not count towards a line. A
  // final line break opens another line, and "WWWWW" has no space to break at and is split into
  // three.
  const float width = Make("In the", {0, 0}).PreferredLength(kHorizontal);
  const std::pair<const char*, int> cases[] = {
      {"", 1}, {"In the", 1}, {"In the   ", 1}, {"In the In the", 2}, {"In\n\nthe", 3}, {"In the\n", 2}, {"WWWWW", 3}};
  for (const auto& [text, lines] : cases) EXPECT_EQ(Make(text, {width, 0}).layout().lineCount, lines) << text;
}

TEST_F(Text, ShrinksToFitButNotBelowItsMinimum) {
  Label& label = Make("Nebuchadnezzar", {200, 200}, {.size = 60, .minSize = 20});
  EXPECT_EQ(label.layout().lineCount, 1);
  // Shrunk from 60 until the word fits, but no further: it fills between 192 and 200 of the 200
  // available.
  EXPECT_NEAR(label.layout().extent.x, 196, 4);
  label.node().Size(20, 20);
  // The word does not fit here even at 20, and the size stays there.
  EXPECT_EQ(label.layout().fontSize, 20);
  label.node().Size(900, 100);
  EXPECT_EQ(label.layout().fontSize, 60);
}

TEST_F(Text, EveryFontKernsAndCentresLoneCharactersOnTheirInk) {
  for (const char* font : {"Lato-Bold", "Lato-Black", "Vollkorn-Bold", "Vollkorn-ExtraBold", "Vollkorn-BoldItalic"}) {
    EXPECT_LT(Font::Named(font).Kerning('A', 'V'), -0.02) << font;
    for (const char* text : {"L", "7"}) {
      const PlacedGlyph placed = Make(text, {200, 200}, {.font = font, .size = 100}).layout().glyphs.at(0);
      // Quads are measured in units of the font size, hence the factor of 100. The middle of a 200
      // by 200 label is at 100.
      const Vec2 center = placed.pen + placed.glyph->quad.center() * 100.f;
      EXPECT_NEAR(center.x, 100, 0.1) << font << text;
      EXPECT_NEAR(center.y, 100, 3) << font << text;
    }
  }
}

TEST_F(Text, ReadsNestedTagsAndShowsMalformedOnes) {
  // "c" returns to the red of the outer tag after the inner one closes, and "d" has no colour of
  // its own. The last two digits of the longer code are the opacity. The incomplete tags stay
  // visible as text.
  const Label& label = Make("<color=#FF0000>a<color=#00FF0000>b</color>c</color>d <color=#12>1<2", {0, 0});
  EXPECT_EQ(label.PlainText(), "abcd <color=#12>1<2");
  const auto& glyphs = label.layout().glyphs;
  EXPECT_EQ(glyphs[1].color, Color::Hex(0x00FF00, 0));
  EXPECT_EQ(glyphs[2].color, Color::Hex(0xFF0000));
  EXPECT_EQ(glyphs[3].color, std::nullopt);
}

TEST_F(Text, CopesWithRareMissingAndDamagedCharactersAndUnknownFonts) {
  const auto& glyphs = Make("é？語\xFF", {0, 0}, {.font = "Unknown"}).layout().glyphs;
  ASSERT_EQ(glyphs.size(), 4u);
  // Page 1 and not 0: this character is not among the baked glyphs.
  EXPECT_EQ(glyphs[0].glyph->page, 1u);
  EXPECT_EQ(glyphs[1].glyph->uv, Font::Named("").GlyphFor('?').uv);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Unknown")));
}

TEST_F(Text, ALinkAnswersOnEachOfItsLinesAndPlainTextDoesNot) {
  Label& label = Make("Read our <link=\"terms\">terms of use</link> now", {300, 200});
  std::string clicked;
  label.EnableLinks();
  label.onLinkClick.Subscribe([&](const std::string& id) { clicked += id + " "; });
  // The link wraps, and each line gets an area of its own with the same id. The tap on the first
  // letter, outside the link, adds nothing.
  ASSERT_EQ(label.layout().links.size(), 2u);
  for (const PlacedLink& link : label.layout().links) Tap(label, link.area.center());
  Tap(label, label.layout().glyphs[0].pen + 5.f);
  EXPECT_EQ(clicked, "terms terms ");
}

TEST_F(Text, AFieldTakesKeysWhileFocusedCountsCharactersAndShowsItsEnd) {
  Label& label = Make("", {400, 100}, {.alignment = kTopLeft});
  label.raycastTarget = true;
  auto& field = label.node().Add<InputField>();
  field.label = label;
  field.placeholder = Make("Write here", {400, 100});
  field.characterLimit = 7;
  // Nothing has the focus yet, so these keys are lost.
  Type("lost");
  Tap(label, {10, 10});
  // The first backspace finds nothing to delete, and the second removes the whole "é", though it
  // takes two bytes. Seven characters are then in, line breaks included, and "ef" is refused.
  Type("\bé\bé\nb\nc\ndef");
  EXPECT_EQ(field.text(), "é\nb\nc\nd");
  // The label has room for two lines, so it shows the end of the text behind an ellipsis.
  EXPECT_EQ(label.text(), "…c\nd");
  EXPECT_FALSE(field.placeholder->enabled());
  // A tap outside takes the focus away, so the backspace after it changes nothing.
  Tap(label, {-50, -50});
  Type("\b");
  EXPECT_EQ(field.text(), "é\nb\nc\nd");
  field.setText("");
  EXPECT_TRUE(field.placeholder->enabled());
}

}  // namespace
}  // namespace engine
