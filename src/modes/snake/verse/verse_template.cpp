/*
 * Builds the three verse panels from one recipe, AddPanel, which differs only by the style it is
 * given. The style sets the grid's cells and the look of its letters, and the letter template
 * applies that look whenever the pool needs a new item. The public functions then add what is
 * special to each panel, such as clearing, the number of prepared letters or padding.
 */
#include "modes/snake/verse/verse_template.h"

#include "kit/kit.h"

namespace Lexivo::Snake {
namespace {

struct LetterLook {
  const char* name;
  Color correct, wrong;
  Color halo;  // Keeps the letter readable while its reveal turns it white.
};

constexpr LetterLook kOnNight{"VerseLetter", kit::kCream, Color::Hex(0xFF9384), kit::kDeepGold};
constexpr LetterLook kOnPaper{"BookLetter", kit::kInk, Color::Hex(0xC0392B), kit::kDeepGold};
constexpr LetterLook kReference{"ReferenceLetter", kit::kDeepGold, kit::kDeepGold, kit::kDeepGold};

void BuildLetter(Node& root, const LetterLook& look) {
  auto& letter = root.Add<LectionItem>();
  letter.correctColor = look.correct;
  letter.wrongColor = look.wrong;
  letter.missedMark = kit::Picture(root, "snake_missed_mark", look.wrong).Anchor(kLeft, kRight).Size(0, 12).At(0, -26);
  letter.letterText = kit::Number(root, " ", {.size = 46, .outline = kit::kNoOutline}).Named("Content").Size(70, 60);
  letter.letterText->glow.color = kit::kBrightGold;
  letter.letterText->underlay.color = look.halo;
  // A child of the text's node, so it moves and scales with the letter as it pops.
  letter.effect = kit::Icon(letter.letterText->node(), "sparkle", 40).Named("Effect").At(14, 18);
}

struct PanelStyle {
  const char* name;
  LetterLook look;
  int columns, rows;
  Vec2 cell;
  Vec2 alignment;
};

LectionContent& AddPanel(Node& parent, const PanelStyle& style) {
  Node& root = parent.Child(style.name);
  // The width must stay a whole number of cells, because LectionContent::col divides it by the
  // cell width to find the columns: 24 × 40 = 960, and 960 / 40 = 24.
  root.setSize(style.cell * Vec2(style.columns, style.rows));
  auto& panel = root.Add<LectionContent>();
  panel.gridLayout =
      root.Add<GridLayout>(GridStyle{.cellSize = style.cell, .alignment = style.alignment, .columns = style.columns});
  // The look is captured by value, since the style is a temporary of the caller and letters are
  // still built after it is gone.
  panel.lectionItemPrefab = {style.look.name, [look = style.look](Node& letter) { BuildLetter(letter, look); }};
  return panel;
}

}  // namespace

Piece<LectionContent> AddPlayingVerse(Node& panel) {
  LectionContent& verse = AddPanel(panel, {"Verse", kOnNight, 24, 2, {40, 62}, kTopLeft});
  verse.useLineClear = true;
  // Both rows in full: 24 × 2.
  verse.prepareItemCount = 48;
  return verse;
}

Piece<LectionContent> AddBookPages(Node& book) {
  LectionContent& pages = AddPanel(book, {"Pages", kOnPaper, 19, 8, {40, 68}, kCenter});
  // Nearly the whole grid, which has 19 × 8 = 152 cells.
  pages.prepareItemCount = 150;
  return pages;
}

Piece<LectionContent> AddBookReference(Node& book) {
  // The blank after the last letter would push the line off centre.
  LectionContent& reference = AddPanel(book, {"Reference", kReference, 20, 1, {38, 68}, kCenter});
  GridStyle grid = reference.gridLayout->style();
  // One cell of padding on the left, 38 wide, balances the one blank on the right.
  grid.padding.left = grid.cellSize.x;
  reference.gridLayout->setStyle(grid);
  return reference;
}

}  // namespace Lexivo::Snake
