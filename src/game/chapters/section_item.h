#pragma once

#include <vector>

#include "game/chapters/level_item.h"

namespace Lexivo {

// A chapter's row in the list. Its level buttons are its next siblings, hidden until it is opened.
// Its node also carries a Button.
class SectionItem : public Component {
 public:
  // Seconds from one level button to the next.
  static constexpr float kStagger = 0.015f;

  static SectionItem& Create(Node& parent, const Template<SectionItem>& from, int index);

  int index() const { return index_; }
  // Once, while the row is the last of the list.
  void setIndex(int index);
  bool opened() const { return opened_; }
  void OpenSwitch(bool isOpen);
  void UpdateActive(LevelItem& item, bool active, float delay);

  Ref<Image> bgImage;
  Color lockColor;
  Ref<Label> titleText;
  Ref<SectionStatus> sectionStatus;
  Template<LevelItem> levelItemPrefab;
  std::vector<Ref<LevelItem>> levelItems;

 private:
  void WhenCreated() override;

  int index_ = 0;
  bool opened_ = false;
};

void BuildSectionItem(Node& root);

}  // namespace Lexivo
