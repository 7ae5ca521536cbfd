/*
 * Ties an item's visibility to its pool membership: the flag set with each change of node activity
 * lets Recycle ignore repeats.
 */
#include "modes/snake/snake_pool_manager.h"

namespace Lexivo::Snake {

void PooledItem::OnReset() {
  isInPool_ = false;
  node().setActive(true);
}

void PooledItem::OnRecycle() {
  isInPool_ = true;
  node().setActive(false);
}

void SnakePoolManager::Recycle(Ref<PooledItem> item, bool setParentPool) {
  if (!item || item->isInPool()) return;
  if (pools_.Recycle(*item) && setParentPool) item->node().SetParent(&node());
}

}  // namespace Lexivo::Snake
