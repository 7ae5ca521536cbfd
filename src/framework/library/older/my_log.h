#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace Lexivo {

// Posts `body` and blocks until the answer, trimmed, has gone to `callback`. A failure is only an information line.
// `timeout` is in seconds, and `stop` ends the wait early. Usable from any thread.
class ClientSyncHttp {
 public:
  ClientSyncHttp(const std::string& url, const std::optional<std::string>& body,
                 const std::function<void(const std::string&)>& callback, int timeout, std::stop_token stop = {});
};

// Sends lines to the development server, the setting "hosts.developmentLog". Usable from any thread.
namespace MyLog {

// Returns at once; a thread sends the lines in order. Those still waiting when the application ends are dropped.
void Log(std::string strText);
// Sends one line and waits for the answer.
void _Log(const std::string& strText, std::stop_token stop = {});
// The logger needs no set-up.
void Init(const auto& /*obj*/) {}

}  // namespace MyLog
}  // namespace Lexivo
