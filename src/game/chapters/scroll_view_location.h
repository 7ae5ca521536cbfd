#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "framework/prelude.h"

namespace Lexivo {

// The scroll position, from 1 at the top to 0 at the bottom, that brings a laid-out child of the content to view.
float ScrollValueOf(const ScrollView& view, const Node& child);

// Scrolls a view to a child of its content, as the children lay when it was first asked.
class ScrollViewLocation : public Component {
 public:
  // An index that names no child does nothing.
  void SetLocation(int index);

  Ref<ScrollView> scrollRect;
  std::vector<float> values;
};

}  // namespace Lexivo
