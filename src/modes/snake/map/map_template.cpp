/*
 * Builds the templates for what falls down the course and hands them to the map. A word row
 * carries both of its layouts, lane blocks and half-field blocks, ready made and hidden, so
 * BarItem::Show only has to choose among them. Block widths are for the standard field;
 * ItemFixedSize adapts them when they start.
 */
#include "modes/snake/map/map_template.h"

#include "kit/kit.h"
#include "modes/snake/map/bar_item.h"
#include "modes/snake/map/book_item.h"
#include "modes/snake/screen_adapt.h"
#include "modes/snake/verse/verse_template.h"

namespace Lexivo::Snake {
namespace {

constexpr float kLaneWidth = 270;
// Lines are 201 apart on the widest screen: the head, 90 across, must fit between two trigger areas.
constexpr float kBlockHeight = 132;

BlockItem& AddBlockLook(Node& root, float width, float textSize) {
  root.Size(width, kBlockHeight).Add<ItemFixedSize>(ItemFixedSize::FixType::Width);
  auto& block = root.Add<BlockItem>();
  block.wordSprite = Sprite::Find("snake_word_block");
  block.plainSprite = Sprite::Find("snake_stone");
  block.flashColor = Color::Hex(0x00A541, 0.5f);
  block.image = kit::Picture(root, "snake_stone").Named("Image").Stretch();
  block.txt_word = kit::Number(root, "", {.size = textSize, .color = kit::kInk}).Stretch(17, 10, 17, 26);
  block.triggerArea = root.Child("TriggerArea").Stretch(10, 16, 10, 16);
  return block;
}

void BuildBlock(Node& root) { AddBlockLook(root, kLaneWidth, 62); }

void BuildBar(Node& root) {
  auto& bar = root.Add<BarItem>();
  bar.type = MapItemType::Bar;
  const auto addBlock = [&](const char* name, float width, float textSize) -> BlockItem& {
    BlockItem& block = AddBlockLook(root.Child(name).Inactive(), width, textSize);
    // Makes the block add the row's position in its contact test, and hide instead of going to the
    // pool by itself.
    block.bar = bar;
    return block;
  };
  // Show indexes this list by lane, so its length must match kLanes.
  for (int lane = 0; lane < ScreenAdapt::kLanes; ++lane) bar.blocks.push_back(addBlock("Block", kLaneWidth, 62));
  for (int half = 0; half < 2; ++half) bar.longBlocks.push_back(addBlock("LongBlock", 2 * kLaneWidth, 72));
}

void BuildFood(Node& root) {
  // The height also sets FoodItem::radius(), so resizing food changes how easily it is caught.
  root.Size(104).Add<FoodItem>().type = MapItemType::Food;
  kit::Glow(root, 230);
  kit::Picture(root, "snake_food").Stretch();
}

void BuildFinishLine(Node& root) {
  root.Add<FinishLineItem>().type = MapItemType::FinishLine;
  // Wider than any field, so that its squares stay square.
  kit::Picture(root, "snake_finish").Pivot(kBottom).At(0, -20);
}

void BuildBook(Node& root) {
  auto& book = root.Add<BookItem>();
  book.type = MapItemType::Book;
  book.lightEffect = root.Child("Light");
  kit::Shade(*book.lightEffect, kit::kNight).Size(3000);  // Over what is left of the course.
  kit::Rays(*book.lightEffect, 2000);
  kit::Twinkles(*book.lightEffect, 900, 1300);
  kit::Picture(root, "snake_book");
  book.lectionContent = AddBookPages(root).At(0, 66);
  book.genesisContent = AddBookReference(root).At(0, -272);
}

}  // namespace

SnakeGameMap& AddMap(Node& field) {
  for (int border = 1; border < ScreenAdapt::kLanes; ++border) {
    // Borders fall between lanes, at 0.25, 0.5 and 0.75 of the width.
    const float x = static_cast<float>(border) / ScreenAdapt::kLanes;
    kit::Shade(field, kit::kCream.WithAlpha(0.07f)).Named("LaneBorder").Anchor({x, 0}, {x, 1}).Size(4, 0);
  }
  auto& map = field.Child("Map").Add<SnakeGameMap>();
  // The templates must be set before the map's WhenCreated runs, which makes the book from
  // bookPrefab.
  map.foodPrefab = {"Food", BuildFood};
  map.blockPrefab = {"Block", BuildBlock};
  map.barPrefab = {"Bar", BuildBar};
  map.finishLinePrefab = {"FinishLine", BuildFinishLine};
  map.bookPrefab = {"Book", BuildBook};
  return map;
}

}  // namespace Lexivo::Snake
