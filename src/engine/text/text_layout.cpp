/*
 * Sets a marked-up text into a box, giving a position to each glyph with ink and an area to each
 * link. The text is shaped once into a single endless line measured in ems. That line is then
 * broken for a font size, and broken again at smaller sizes while it does not fit and the style
 * allows shrinking. Only the final breaking is turned into box units, where y grows upwards. A box
 * side of zero or less sets no limit.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <utility>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

// Lengths here are in ems, so one shaping serves every size that shrinking tries.
constexpr float kLineHeight = 1.2f;
// Measured from the baseline, so both edges lie below it.
constexpr float kUnderlineTop = -0.10f, kUnderlineBottom = -0.16f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A box made from the preferred size must hold the text in spite of rounding.
constexpr float kSlack = 1e-3f;
constexpr float kShrinkStep = 0.97f;

// Kerning and letter spacing are already in the positions, so the width of any run is the end of
// its last glyph minus the start of its first.
struct Shaped {
  const Glyph* glyph;
  float start, end;  // As if the whole text were one line.
};

struct Line {
  std::size_t first, last;  // `last` is one past the end.
  float width;
};

// `width` is that of the widest line. `splitsWord` tells that a word was cut for want of a break,
// which Fits refuses.
struct Lines {
  std::vector<Line> lines;
  float width = 0;
  bool splitsWord = false;
};

// Refers to the caller's style without copying it, so it must not outlive the call that makes it.
class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& style, Vec2 box)
      : style_(style), box_(box), font_(Font::Named(style.font)), markup_(Markup::Parse(text, style.richText)) {
    Shape();
  }

  TextLayout Set() const {
    float size = style_.size;
    Lines lines = Break(size);
    // The size never drops below `minSize`, which ends the loop. Text that is still too large
    // there is placed anyway and overflows.
    while (style_.minSize > 0 && size > style_.minSize && !Fits(lines, size)) {
      size = std::max(size * kShrinkStep, style_.minSize);
      lines = Break(size);
    }
    return Place(lines, size);
  }

 private:
  char32_t CodeAt(std::size_t i) const { return markup_.characters[i].code; }
  // A box 100 wide at size 20 has room for 5 ems, plus the slack. Smaller sizes give more room.
  float Room(int axis, float size) const { return box_[axis] > 0 ? box_[axis] / size + kSlack : kUnlimited; }
  float Pitch() const { return kLineHeight * style_.lineSpacing; }
  // Break makes at least one line even of an empty text, so the subtraction cannot wrap around.
  float Leading(const Lines& lines) const { return Pitch() * static_cast<float>(lines.lines.size() - 1); }

  void Shape() {
    shaped_.reserve(markup_.characters.size());
    float pen = 0;
    for (std::size_t i = 0; i < markup_.characters.size(); ++i) {
      // A line break takes a space's glyph, so that `shaped_` and the characters share their
      // indices.
      const Glyph& glyph = font_.GlyphFor(CodeAt(i) == '\n' ? U' ' : CodeAt(i));
      if (i > 0) pen += font_.Kerning(CodeAt(i - 1), CodeAt(i)) + style_.letterSpacing;
      shaped_.push_back({&glyph, pen, pen + glyph.advance});
      pen += glyph.advance;
    }
  }

  // Fills each line as far as it goes. With a room of 5 and glyphs 1 em wide, "aaa bbb" overflows
  // at the second b, so the line ends at the last chance, before the first b, and has a width of 3
  // without its space.
  Lines Break(float size) const {
    const float room = style_.wrap ? Room(0, size) : kUnlimited;
    Lines result;
    std::size_t first = 0;
    std::size_t chance = 0;  // Where the next line could start; unusable unless it is behind `first`.
    const auto endLine = [&](std::size_t last, std::size_t next) {
      // Trailing spaces stay in the line's range but not in its width, so they do not disturb the
      // alignment.
      std::size_t inked = last;
      while (inked > first && CodeAt(inked - 1) == ' ') --inked;
      const float width = inked > first ? shaped_[inked - 1].end - shaped_[first].start : 0;
      result.lines.push_back({first, last, width});
      result.width = std::max(result.width, width);
      first = next;
    };
    for (std::size_t i = 0; i < shaped_.size(); ++i) {
      if (CodeAt(i) == '\n') endLine(i, i + 1);
      // Spaces may hang over the edge and never force a break. `i > first` leaves at least one
      // character on a line, however narrow the box. A second round is needed when the part
      // carried over is itself too wide.
      while (CodeAt(i) != ' ' && i > first && shaped_[i].end - shaped_[first].start > room) {
        result.splitsWord |= chance <= first;
        const std::size_t next = chance > first ? chance : i;
        endLine(next, next);
      }
      // "well-known" may break after its hyphen, but in "a -5" the sign stays with its number.
      const bool hyphen = (CodeAt(i) == '-' || CodeAt(i) == U'—') && i > first && CodeAt(i - 1) != ' ';
      if (CodeAt(i) == ' ' || hyphen) chance = i + 1;
    }
    endLine(shaped_.size(), shaped_.size());
    return result;
  }

  // The air above the first line and below the last may stick out.
  bool Fits(const Lines& lines, float size) const {
    // The first line counts as 1 em instead of 1.2, so two lines at a line spacing of 1 need 2.2
    // ems.
    return !lines.splitsWord && lines.width <= Room(0, size) && 1 + Leading(lines) <= Room(1, size);
  }

  TextLayout Place(const Lines& lines, float size) const {
    TextLayout layout{.fontSize = size, .lineCount = static_cast<int>(lines.lines.size())};
    layout.extent = Vec2(lines.width, kLineHeight + Leading(lines)) * size;
    layout.glyphs.reserve(shaped_.size());
    // The middle of the first line. One line of size 20 is 24 high, so in a box 100 high with an
    // alignment of 0.5 it is 76 * 0.5 + 24 - 12 = 50.
    float middle = (box_.y - layout.extent.y) * style_.alignment.y + layout.extent.y - kLineHeight / 2 * size;
    for (const Line& line : lines.lines) {
      PlaceLine(line, {(box_.x - line.width * size) * style_.alignment.x, middle}, layout);
      middle -= Pitch() * size;
    }
    // A lone character is centred by its ink, since its advance may leave uneven space on the two
    // sides.
    if (shaped_.size() == 1 && layout.glyphs.size() == 1 && style_.alignment.x == kCenter.x) {
      layout.glyphs[0].pen.x = box_.x / 2 - shaped_[0].glyph->quad.center().x * size;
    }
    return layout;
  }

  // `start` is at the line's left end, half way up its capitals.
  void PlaceLine(const Line& line, Vec2 start, TextLayout& layout) const {
    const float size = layout.fontSize;
    const float baseline = start.y - font_.capHeight() / 2 * size;
    // Each line overwrites this, so it ends up behind the last one, spaces included, or at its
    // start when that line is empty.
    layout.end = start;
    int openLink = Markup::kNoLink;
    for (std::size_t i = line.first; i < line.last; ++i) {
      const Markup::Character& character = markup_.characters[i];
      const float left = start.x + (shaped_[i].start - shaped_[line.first].start) * size;
      const float right = layout.end.x = left + shaped_[i].glyph->advance * size;
      // Skipping here also keeps spaces at either end of a link out of its area and underline,
      // while those between its glyphs are covered as the right edge moves on.
      if (!shaped_[i].glyph->hasInk()) continue;
      layout.glyphs.push_back({shaped_[i].glyph, {left, baseline}, character.color});

      // `openLink` starts anew on each line, so a link that wraps gets one area per line.
      const bool opens = std::exchange(openLink, character.link) != character.link;
      if (character.link == Markup::kNoLink) continue;
      if (opens) {
        const float halfHeight = Pitch() / 2 * size;
        layout.links.push_back({markup_.linkIds[character.link],
                                {{left, start.y - halfHeight}, {right, start.y + halfHeight}},
                                {{left, baseline + kUnderlineBottom * size}, {right, baseline + kUnderlineTop * size}},
                                character.color});
      }
      layout.links.back().area.max.x = layout.links.back().underline.max.x = right;
    }
  }

  const TextStyle& style_;
  Vec2 box_;
  Font& font_;
  Markup markup_;
  std::vector<Shaped> shaped_;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  return Typesetter(text, style, box).Set();
}

Rect InkBounds(const TextLayout& layout) {
  // A glyph's quad holds its distance field, which reaches this far beyond the ink on every side.
  constexpr float kSpread = static_cast<float>(kFieldSpread) / kPixelsPerEm;
  // Starts without a value, so that the origin is not drawn into the bounds.
  std::optional<Rect> ink;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const Rect& quad = placed.glyph->quad;
    // The spread is 14 / 72 of an em, so at size 72 each side moves in by 14.
    const Rect glyph{placed.pen + (quad.min + kSpread) * layout.fontSize,
                     placed.pen + (quad.max - kSpread) * layout.fontSize};
    ink = ink ? Rect{glm::min(ink->min, glyph.min), glm::max(ink->max, glyph.max)} : glyph;
  }
  return ink.value_or(Rect{});
}

}  // namespace engine
