#include "framework/time/time_util.h"

#include "framework/task/coroutine_task.h"

namespace BaseFramework::TimeUtil {
namespace {

struct Cache {
  std::optional<DateTime> netTime;
  double realTimeAtFetch = 0;
  // Held by the routine that is requesting, so that one stopped with its host does not block all later ones.
  std::weak_ptr<bool> fetching;
};
Static<Cache> cache;

DateTime CachedTime() {
  const std::chrono::duration<double> passed(Clock::RealTime() - cache->realTimeAtFetch);
  return *cache->netTime + std::chrono::round<DateTime::duration>(passed);
}

void Remember(DateTime time) {
  cache->netTime = time;
  cache->realTimeAtFetch = Clock::RealTime();
}

// Leaves `error` empty when a time was cached.
Routine Request(std::string& error) {
  const auto fetching = std::make_shared<bool>();
  cache->fetching = fetching;
  const Routine request = Lexivo::EzTime::RequestNetTime(Remember, [&error](const std::string& why) { error = why; });
  co_await request;
}

}  // namespace

void FetchNetTime(OnFetched onFetched, OnFailed onFailed, bool force) {
  TaskHelper::Create<CoroutineTask>()->Delay(Fetch(std::move(onFetched), std::move(onFailed), force)).Execute();
}

Routine Fetch(OnFetched onFetched, OnFailed onFailed, bool force) {
  std::string error;
  if (!force && cache->netTime) {
    co_await NextFrame();
  } else if (Console::IsEnabled()) {
    co_await NextFrame();
    Remember(Clock::Now());
  } else if (!cache->fetching.expired()) {
    error = "isFectching";
  } else {
    co_await Request(error);
  }
  if (error.empty() && onFetched) onFetched(CachedTime());
  if (!error.empty() && onFailed) onFailed(error);
}

}  // namespace BaseFramework::TimeUtil
