/*
 * Queues log lines from any thread and sends them one at a time from a single background thread,
 * each as a blocking HTTP request. The first Add starts that thread and registers Stop to run
 * before shutdown. A stop token runs from the thread through MyLog::_Log into the polling loop of
 * ClientSyncHttp, so a stop interrupts both the wait for a line and the wait for an answer.
 */
#include "framework/library/older/my_log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/app/shutdown.h"
#include "engine/net/http.h"
#include "engine/storage/settings.h"
#include "framework/prelude.h"
#include "framework/text/parsing.h"
#include "framework/text/unicode.h"

namespace Lexivo {
namespace {

constexpr int kLogTimeout = 30;
constexpr float kStallTimeout = 10;
constexpr std::chrono::milliseconds kStopCheckPeriod(2);

class Sender {
 public:
  void Add(std::string text) {
    const std::lock_guard lock(mutex_);
    // The exchange makes this run for the first line only. When BeforeShutdown returns false no
    // thread is started, then or later, and the lines just stay queued.
    if (!std::exchange(started_, true) && BeforeShutdown([this] { Stop(); })) {
      eventThread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    }
    logTexts_.push_back(std::move(text));
    added_.notify_one();
  }

 private:
  void Run(std::stop_token stop) {
    while (const auto text = TakeOldest(stop)) {
      if (!text->empty()) Guarded([&] { MyLog::_Log(*text, stop); });
    }
  }

  // Waits for one; none once the thread is to stop.
  std::optional<std::string> TakeOldest(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    added_.wait(lock, stop, [this] { return !logTexts_.empty(); });
    // A stop request also ends the wait, perhaps with lines still queued, so it is tested before
    // taking one.
    if (stop.stop_requested()) return std::nullopt;
    std::string text = std::move(logTexts_.front());
    logTexts_.pop_front();
    return text;
  }

  void Stop() {
    // Declared before the lock, so it is destroyed after the mutex is released. Its destructor
    // requests the stop and joins; joining under the lock would deadlock, because the worker needs
    // the same mutex to leave TakeOldest.
    std::jthread joinedOutsideTheLock;
    const std::lock_guard lock(mutex_);
    joinedOutsideTheLock.swap(eventThread_);
  }

  std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<std::string> logTexts_;
  bool started_ = false;
  // Declared last, so it is destroyed and joined before the queue and mutex that its thread uses.
  std::jthread eventThread_;
};
Static<Sender> sender;

}  // namespace

ClientSyncHttp::ClientSyncHttp(const std::string& url, const std::optional<std::string>& body,
                               const std::function<void(const std::string&)>& callback, int timeout,
                               std::stop_token stop) {
  const Http::Call call =
      Http::Send({.url = url,
                  .headers = {{"Content-Type", "application/json;charset=UTF-8"}, {"Connection", "close"}},
                  .body = body.value_or(""),
                  .timeout = static_cast<float>(timeout),
                  .stall_timeout = kStallTimeout,
                  .use_proxy = false});
  while (!call.done()) {
    // Leaves without calling `callback`.
    if (stop.stop_requested()) return;
    std::this_thread::sleep_for(kStopCheckPeriod);
  }
  const Http::Response& response = call.response();
  if (!response.ok()) {
    Console::Info("The request failed with status {}: {}", response.status, response.error);
  } else if (callback) {
    callback(BaseFramework::Unicode::Repair(BaseFramework::Trim(response.body)));
  }
}

void MyLog::Log(std::string strText) { sender->Add(std::move(strText)); }

void MyLog::_Log(const std::string& strText, std::stop_token stop) {
  // The line travels in the query string, so it must be encoded; there is no body and no callback.
  const std::string url =
      Settings::GetString("hosts.developmentLog") + "/index.php/Test/log?str=" + Http::Encode(strText);
  const ClientSyncHttp request(url, std::nullopt, nullptr, kLogTimeout, std::move(stop));
}

}  // namespace Lexivo
