#pragma once

namespace ABTest {

struct PlayerEntity {
  int id = 0;  // The A/B group.
};

namespace PlayerHelper {

inline constexpr char ID[] = "ABTEST_PLAYER_GROUP_ID";

// The stored group, or a new one from 0 to 999. The first call belongs to the main thread, later ones to any.
PlayerEntity GetEntity();
void SetEntityID(int id);

}  // namespace PlayerHelper
}  // namespace ABTest
