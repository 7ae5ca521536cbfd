/*
 * Holds the two events raised around a frame in one static object, which both accessors reach
 * into.
 */
#include "driver/frame_hooks.h"

#include "engine/core/static.h"

namespace Lexivo::FrameHooks {
namespace {

struct Hooks {
  engine::Event<> onBegin;
  engine::Event<> onEnd;
};
engine::Static<Hooks> hooks;

}  // namespace

engine::Event<>& OnBegin() { return hooks->onBegin; }
engine::Event<>& OnEnd() { return hooks->onEnd; }

}  // namespace Lexivo::FrameHooks
