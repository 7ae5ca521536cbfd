/*
 * Turns a child's place in the content into a scroll position and moves the view there.
 */
#include "game/chapters/scroll_view_location.h"

#include <algorithm>

namespace Lexivo {

float ScrollValueOf(const ScrollView& view, const Node& child) {
  if (view.range() <= 0) return 1;
  // With a range of 1000, y = -250 gives 0.75, while y = -1500 gives -0.5 and is raised to 0.
  return std::max(0.f, child.anchoredPosition().y / view.range() + 1);
}

void ScrollViewLocation::SetLocation(int index) {
  if (values.empty()) {
    for (const Node* child : scrollRect->content->children()) values.push_back(ScrollValueOf(*scrollRect, *child));
  }
  if (index >= 0 && index < std::ssize(values)) scrollRect->setNormalizedPosition(values[index]);
}

}  // namespace Lexivo
