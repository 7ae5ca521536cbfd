#pragma once

#include "modes/snake/map/map_item.h"

namespace Lexivo::Snake {

class LectionContent;

// The open book that gathers the verse, and comes down behind the finish line. It never goes back to its pool.
class BookItem : public MapItem {
 public:
  // Waits above the field, empty but for the current level's reference.
  void Restart();
  // Flies to the middle and reveals the verse.
  void Show(Action onComplete);
  void ClearLectionItem();
  void OnBottom() override {}

  Ref<LectionContent> lectionContent;
  Ref<LectionContent> genesisContent;
  Ref<Node> lightEffect;

 private:
  void WhenDeactivated() override;
};

}  // namespace Lexivo::Snake
