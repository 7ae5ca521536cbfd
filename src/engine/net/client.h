#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http.h"

namespace engine::Http {

// The real network: one thread that runs all transfers side by side. Those unfinished when it ends are failed.
class Client {
 public:
  Client();
  ~Client();

  std::shared_future<Response> Start(Request request);

 private:
  class Transfer;
  using Transfers = std::vector<std::unique_ptr<Transfer>>;

  void Run();
  void TakeWaiting(Transfers& running);
  void FinishDone(Transfers& running);

  void* multi_;
  std::mutex mutex_;
  Transfers waiting_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace engine::Http
