/*
 * Keeps the group in an atomic copy of the stored preference, so later reads from other threads do
 * not touch the preferences.
 */
#include "services/abtest/player_helper.h"

#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/storage/prefs.h"

namespace ABTest::PlayerHelper {
namespace {

namespace Prefs = engine::Prefs;

constexpr int kGroupCount = 1000;

int StoredOrNewGroup() {
  // The upper bound is exclusive.
  if (!Prefs::HasKey(ID)) Prefs::SetInt(ID, engine::Random::Int(0, kGroupCount));
  return Prefs::GetInt(ID);
}

struct Group {
  std::atomic<int> id = StoredOrNewGroup();
};

engine::Static<Group> group;

}  // namespace

PlayerEntity GetEntity() { return {group->id}; }

void SetEntityID(int id) {
  // Updates both, so the new group also survives a restart.
  group->id = id;
  Prefs::SetInt(ID, id);
}

}  // namespace ABTest::PlayerHelper
