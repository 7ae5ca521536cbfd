#pragma once

#include <functional>
#include <vector>

namespace Lexivo {

// None is no mode: there is nothing left to recommend.
enum class ModleType { None = -1, Quiz, Snake, Challenge };

// The side modes in the order in which they open.
class ModleOrder {
 public:
  struct OrderHelp {
    ModleType type;
    int section;  // The chapter, counted from 1, from which the mode is open.
    std::function<bool()> IsAllLevelPass;
    const char* scene;

    // Whether the player's frontier has come that far.
    bool IsReached() const;
    bool operator<(const OrderHelp& other) const { return section < other.section; }
  };

  ModleOrder();

  int count() const { return static_cast<int>(orderHelps.size()); }
  // An index outside the order gives the first mode.
  ModleType GetTypeByIndex(int index) const;
  int GetOrderIndex(ModleType type) const;
  // The mode to invite the player to: the next one every three chapters, passing over those with no levels left.
  ModleType GetModleGuideType() const;

  std::vector<OrderHelp> orderHelps;
};

}  // namespace Lexivo
