/*
 * Lays words out in rows of plates whose widths follow their text. SetWords removes the old items,
 * then creates each new one, measures it and places it after its left neighbour.
 */
#include "game/extra_words/extra_words_grid.h"

#include "engine/ui/label.h"

namespace Lexivo {
namespace {
constexpr float kFirstGap = 20;
constexpr float kGap = 60;
}  // namespace

ExtraWordItem::ExtraWordItem(Node& item, std::string text) : gameObj(item), strText(std::move(text)) {
  item.Find("Image/Text")->Get<Label>()->setText(strText);
  // The plate gets its width from the text, so the layout must run before the width is read.
  UpdateLayouts();
  width = item.Find("Image")->size().x;
}

void ExtraWordItem::SetLeftPos(float left) { gameObj->Anchor(kLeft).At(left + width / 2, 0); }

void ExtraWordsGrid::WhenCreated() {
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i] = node().Find("Panel_" + std::to_string(i));
}

Node& ExtraWordsGrid::CreateItemFromTemplate(const Template<Node>& from, Node& row) {
  return Instantiate(from, &row).At(0, 0).Scaled(1);
}

void ExtraWordsGrid::SetWords(const std::vector<std::string>& words) {
  for (const ExtraWordItem& item : std::exchange(items_, {})) item.gameObj->Destroy();
  float left = 0;
  for (std::size_t i = 0; i < words.size() && i < rows_.size() * nLineItemCount; ++i) {
    // Each row starts afresh at 20. If its first plate is 100 wide, the second starts at 20 + 100
    // + 60 = 180. Words past the ninth are dropped.
    if (i % nLineItemCount == 0) left = kFirstGap;
    ExtraWordItem& item =
        items_.emplace_back(CreateItemFromTemplate(itemTemplate, *rows_[i / nLineItemCount]), words[i]);
    item.SetLeftPos(left);
    left += item.width + kGap;
  }
}

}  // namespace Lexivo
