/*
 * Runs HTTP transfers side by side on one background thread, through curl's multi interface. Start
 * wraps a request in a Transfer, queues it under the mutex and wakes the thread; Run moves the
 * queue into a list of its own, drives it and finishes what curl reports as done. A Transfer
 * fulfils its promise in its destructor, so erasing it from a list is what delivers the answer.
 */
#include "engine/net/client.h"

#include <algorithm>

#include "engine/net/curl_library.h"

namespace engine::Http {
namespace {

constexpr long kConnectTimeoutMs = 10'000;
constexpr long kMaxRedirects = 5;
// Only an upper bound: a wake-up, socket activity or one of curl's own timers ends the wait
// sooner.
constexpr int kIdleWaitMs = 60'000;

// Send makes no client unless the library is there.
const CurlLibrary& curl() { return *Curl(); }

}  // namespace

class Client::Transfer {
 public:
  explicit Transfer(Request request) : request_(std::move(request)) {
    SetLimits();
    curl().easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    for (const auto& [name, value] : request_.headers) {
      // Curl takes "Name:" as an order to leave that header out; "Name;" sends it with an empty
      // value.
      headers_ = curl().slist_append(headers_, (value.empty() ? name + ';' : name + ": " + value).c_str());
    }
    curl().easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    if (request_.body) {
      curl().easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
      // Curl keeps this pointer without copying the body, so request_ must stay unchanged until
      // the handle is gone.
      curl().easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body->data());
    }
    curl().easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl().easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  }
  Transfer(const Transfer&) = delete;

  // The handle goes before the header list that it points to. It must have left the multi handle
  // by now.
  ~Transfer() {
    curl().easy_cleanup(easy_);
    curl().slist_free_all(headers_);
    promise_.set_value(std::move(outcome_));
  }

  CURL* easy() const { return easy_; }
  std::shared_future<Response> result() { return promise_.get_future(); }

  // Only fills in the outcome, while the easy handle can still be asked; the destructor publishes
  // it.
  void Finish(CURLcode code) {
    if (code != CURLE_OK) {
      outcome_.error = code == CURLE_WRITE_ERROR ? "The answer is too long" : curl().easy_strerror(code);
      outcome_.timed_out = code == CURLE_OPERATION_TIMEDOUT;
      return;
    }
    long status = 0;
    curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    outcome_ = {.status = static_cast<int>(status), .body = std::move(body_)};
    // The -1 asks for the last response, so headers of the redirects before it are left out.
    for (curl_header* header = nullptr; (header = curl().easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
      outcome_.headers.emplace_back(header->name, header->value);
    }
  }

 private:
  // Certificates and host names are checked, as they are by default.
  void SetLimits() {
    curl().easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https") ? "https" : "http,https");
    curl().easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl().easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    // Curl reads 0 as no limit, so a timeout of 0.0004 seconds becomes 1 ms instead of endless.
    curl().easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeout * 1000)));
    curl().easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request_.stall_timeout));
    if (!request_.use_proxy) curl().easy_setopt(easy_, CURLOPT_PROXY, "");
    curl().easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // A name look-up that hangs must not hold up the exit.
    curl().easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  }

  // Returning less than count makes curl stop with CURLE_WRITE_ERROR, which Finish reports as too
  // long. A body of exactly max_bytes still passes.
  static size_t Receive(char* data, size_t /*one*/, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.body_.size() + count > transfer.request_.max_bytes) return 0;
    transfer.body_.append(data, count);
    return count;
  }

  Request request_;
  CURL* easy_ = curl().easy_init();
  curl_slist* headers_ = nullptr;
  std::string body_;
  // Stands unless Finish replaces it, so a transfer destroyed early still answers its caller.
  Response outcome_ = {.error = "The request was abandoned"};
  std::promise<Response> promise_;
};

Client::Client() {
  curl().global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl().multi_init();
  thread_ = std::thread(&Client::Run, this);
}

Client::~Client() {
  // Set before the wake-up, or the thread could wake, see no change and sleep again. It must have
  // ended before the multi handle is freed.
  stopping_ = true;
  curl().multi_wakeup(multi_);
  thread_.join();
  curl().multi_cleanup(multi_);
}

std::shared_future<Response> Client::Start(Request request) {
  auto transfer = std::make_unique<Transfer>(std::move(request));
  // Taken before the transfer is queued, since the thread may finish and destroy it soon after. A
  // wake-up sent between polls makes the next one return at once.
  auto result = transfer->result();
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(transfer));
  curl().multi_wakeup(multi_);
  return result;
}

void Client::Run() {
  Transfers running;
  while (!stopping_) {
    TakeWaiting(running);
    int active = 0;
    curl().multi_perform(multi_, &active);
    FinishDone(running);
    curl().multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
  }
  // Handles must leave the multi handle before the list's destruction cleans them up.
  for (const auto& transfer : running) curl().multi_remove_handle(multi_, transfer->easy());
}

void Client::TakeWaiting(Transfers& running) {
  const std::lock_guard lock(mutex_);
  for (auto& transfer : waiting_) {
    curl().multi_add_handle(multi_, transfer->easy());
    running.push_back(std::move(transfer));
  }
  waiting_.clear();
}

void Client::FinishDone(Transfers& running) {
  int left = 0;
  while (const CURLMsg* done = curl().multi_info_read(multi_, &left)) {
    // Always found, as each handle added joins this list. The result is read before the removal,
    // which invalidates the message.
    const auto transfer = std::ranges::find(running, done->easy_handle, &Transfer::easy);
    (*transfer)->Finish(done->data.result);
    curl().multi_remove_handle(multi_, (*transfer)->easy());
    running.erase(transfer);
  }
}

}  // namespace engine::Http
