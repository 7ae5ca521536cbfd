#pragma once

#include "framework/pool/mono_pool_manager.h"

// What the puzzle's tiles and boxes share.
namespace Lexivo {

// Sorting orders: on "Dialog", above a tutorial; on "Default", back in place.
inline constexpr int kLiftedOrder = 6;
inline constexpr int kPlaceOrder = 1;

template <class T>
T& TakeFromPool(const Template<T>& from, Node& parent) {
  constexpr int kFirstSize = 10;
  T& item = *MonoPoolManager::instance()->Create(from, kFirstSize);
  item.node().Named(from.name).Scaled(1).SetParent(&parent);
  return item;
}

}  // namespace Lexivo
