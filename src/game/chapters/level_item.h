#pragma once

#include "game/chapters/status_markers.h"

namespace Lexivo {

// A level's button in the chapter list. Its node also carries a Button.
class LevelItem : public Component {
 public:
  static LevelItem& Create(Node& parent, const Template<LevelItem>& from, int index, int sectionIndex);

  int index() const { return index_; }
  void setIndex(int index);

  int sectionIndex = 0;
  Ref<Image> bgImage;
  Color lockColor;
  Ref<Label> titleText;
  Color lockTitleColor;
  Ref<LevelStatus> levelStatus;

 private:
  void WhenCreated() override;
  void Play() const;

  int index_ = 0;
};

void BuildLevelItem(Node& root);

}  // namespace Lexivo
