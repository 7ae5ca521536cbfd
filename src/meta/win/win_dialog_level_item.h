#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/pool/recyclable_item.h"

namespace Lexivo {

// One level in the level-complete dialog's progress row. The chapter's last one carries the gift.
class WinDialogLevelItem : public RecyclableItem {
 public:
  // `index` counts from 0.
  static WinDialogLevelItem& Create(Node& parent, const Template<WinDialogLevelItem>& from, int index);

  // Fills the cell over `time` seconds.
  void PlayProgress(float time);
  // The number that shows, from 1.
  int index() const { return index_; }
  void setIndex(int index);
  bool isLastLevelInSection() const { return isLastLevelInSection_; }
  // On a passed cell this sends the gift to giftTragetTransform.
  void setIsLastLevelInSection(bool isLast);

  void OnReset() override { passImage->setFillAmount(0); }
  void OnRecycle() override;

  Ref<Label> text;
  Ref<Image> passImage;
  Ref<Node> giftObject;
  Color lockTextOutLine;
  Color passTextOutLine;
  Vec3 originGiftPositon{0};
  Ref<Node> giftTragetTransform;
  bool isPassed = false;

 private:
  void PresentGift();

  int index_ = 0;
  bool isLastLevelInSection_ = false;
};

}  // namespace Lexivo
