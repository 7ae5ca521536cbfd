#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace testing_support {

// A real HTTP server on this machine that gives every GET and POST to `handler`, on a thread of its own.
class LoopbackServer {
 public:
  explicit LoopbackServer(const httplib::Server::Handler& handler) {
    server_.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }

  // Without a closing slash.
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_;
  std::thread thread_;
};

}  // namespace testing_support
