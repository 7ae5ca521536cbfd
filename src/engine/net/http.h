#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// HTTP and HTTPS on a thread of their own, so that no frame waits for the network. Usable from any thread.
namespace engine::Http {

// Names and values, in order: headers, a query or a form.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string url;
  Fields headers;                   // A line break in one fails the request.
  std::optional<std::string> body;  // Makes the request a POST.
  float timeout = 20;               // Seconds, for the whole exchange.
  size_t max_bytes = 4 << 20;       // A longer answer fails the request.
  float stall_timeout = 0;          // Seconds without any progress that fail it; 0 for no such limit.
  bool use_proxy = true;            // Whether the environment's proxy settings apply.
};

struct Response {
  int status = 0;     // 0 when no complete answer came; `error` then says why.
  std::string error;  // Empty when the server answered, whatever its status.
  Fields headers;
  std::string body;
  bool timed_out = false;

  bool ok() const { return status >= 200 && status < 300; }
  // The name's case does not matter.
  std::optional<std::string> Header(std::string_view name) const;
};

// A request under way, which goes on even when this is dropped. In a routine:
//
//   const Http::Call call = Http::Send({.url = url});
//   while (!call.done()) co_await NextFrame();
class Call {
 public:
  explicit Call(std::shared_future<Response> result) : result_(std::move(result)) {}

  bool done() const;
  // Waits if the call is not done yet.
  const Response& response() const { return result_.get(); }

 private:
  std::shared_future<Response> result_;
};

// An address that this device answers itself, at once: an empty page dated by its own clock.
inline constexpr char kDeviceClockUrl[] = "device:clock";

// Fails at once, without touching the network, when the address is not http or https (as when its host setting is
// empty) or the network is unreachable.
Call Send(Request request);
Call PostForm(std::string url, const Fields& form);

// Percent-encodes everything but letters, digits and "-._~".
std::string Encode(std::string_view text);
// "a=1&b=2", with names and values encoded.
std::string EncodeFields(const Fields& fields);

enum class Reachability { kNone, kCarrier, kLocalNetwork };

// Judged from the machine's network interfaces, unless SetReachability has fixed the answer.
Reachability GetReachability();
void SetReachability(std::optional<Reachability> fixed);

// Keeps every request on this machine until shutdown, and makes the network reachable. A request to 127.0.0.1 is still
// sent; any other server answers at once with an empty page, dated by the engine's clock.
void Simulate();

// Answers every request at once, in place of the network; an empty function brings the network back. It is also given
// the addresses that the network would refuse. Lasts until shutdown.
using Transport = std::function<Response(const Request&)>;
void SetTransport(Transport transport);

}  // namespace engine::Http
