#include "engine/core/background.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "engine/core/static.h"

namespace engine::Background {
namespace {

Static<std::atomic<bool>> at_once;
struct Line {
  std::mutex lock;
  std::future<void> last;
};
Static<Line> line;

}  // namespace

void SetAtOnce(bool value) { *at_once = value; }
bool AtOnce() { return *at_once; }

void Queue(std::function<void()> work) {
  const std::scoped_lock hold(line->lock);
  line->last = Start([previous = std::move(line->last), work = std::move(work)]() mutable {
    // Let go of the work before, which would otherwise hold every piece of work before it.
    if (previous.valid()) std::exchange(previous, {}).wait();
    work();
  });
}

}  // namespace engine::Background
