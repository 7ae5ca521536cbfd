#include "engine/core/background.h"

#include <atomic>

#include "engine/core/static.h"

namespace engine::Background {
namespace {

Static<std::atomic<bool>> at_once;

}  // namespace

void SetAtOnce(bool value) { *at_once = value; }
bool AtOnce() { return *at_once; }

}  // namespace engine::Background
