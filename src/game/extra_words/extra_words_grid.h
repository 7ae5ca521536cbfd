#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/prelude.h"

namespace Lexivo {

// One word on a plate that fits it: the item's child "Image", with the label "Image/Text".
class ExtraWordItem {
 public:
  ExtraWordItem(Node& item, std::string text);

  // Measured from its row's left edge.
  void SetLeftPos(float left);

  Ref<Node> gameObj;
  std::string strText;
  float width = 0;
};

// A list of up to nine words, three on each of its rows "Panel_0" to "Panel_2".
class ExtraWordsGrid : public Component {
 public:
  static constexpr std::size_t nLineItemCount = 3;

  static Node& CreateItemFromTemplate(const Template<Node>& from, Node& row);
  // Replaces the words that it shows.
  void SetWords(const std::vector<std::string>& words);

  Template<Node> itemTemplate;

 private:
  void WhenCreated() override;

  std::array<Ref<Node>, 3> rows_;
  std::vector<ExtraWordItem> items_;
};

// 900 by 270, for use on paper.
Piece<ExtraWordsGrid> AddExtraWordsGrid(Node& parent);

}  // namespace Lexivo
