#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "game/chapters/section_item.h"
#include "game/scene/base_controller.h"

namespace Lexivo {

// The chapter list. At most one row is open; at first it is that of the chapter being played.
class LevelController : public BaseController {
 public:
  static LevelController* GetInstance() { return InstanceAs<LevelController>(); }

  void OnSectionItemClick(SectionItem& row);
  void OnHomeClick();
  void OnBackClick();

  Ref<Node> sectionParent;
  Template<SectionItem> sectionItemPrefab;
  Ref<Scrollbar> scrollbar;
  float scrollMargin = 0;     // From the top of the view to the pivot of a row that has opened.
  std::vector<float> values;  // The scroll bar's value for each row while all are closed.
  std::vector<Ref<SectionItem>> sectionItems;
  Ref<SectionItem> openScetionItem;

 private:
  void DoAwake() override;
  void EachFrame() override;
  void ShowChapterBeingPlayed();
  Routine KeepInView(Ref<SectionItem> row);

  Job keepingInView_;
};

}  // namespace Lexivo
