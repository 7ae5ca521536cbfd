/*
 * Decides how each request is answered and passes on to the client thread only what must cross the
 * network. Send goes through its checks in a fixed order and the first that applies wins; an
 * answer made here comes back as a call that is already done. The overrides share one mutex and
 * are read one at a time as copies, so a change made during a Send may affect only its later
 * checks. The rest encodes form fields and judges reachability from the network interfaces.
 */
#include "engine/net/http.h"

#include <date/date.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/clock.h"
#include "engine/core/static.h"
#include "engine/net/client.h"
#include "engine/net/curl_library.h"

namespace engine::Http {
namespace {

struct Overrides {
  std::mutex mutex;
  std::optional<Reachability> reachability;
  Transport transport;
  bool simulated = false;
};

Static<Overrides> overrides;
Static<Client> client;

// Returns a copy so that the lock is released before the value is used: a transport can itself
// call Send or SetTransport without a deadlock.
template <class T>
T Current(T Overrides::*member) {
  const std::lock_guard lock(overrides->mutex);
  return (*overrides).*member;
}

bool SameLetters(std::string_view a, std::string_view b) {
  // The parameters are unsigned because tolower is undefined for negative values, which a plain
  // char may hold.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool IsWebAddress(std::string_view url) {
  return SameLetters(url.substr(0, 7), "http://") || SameLetters(url.substr(0, 8), "https://");
}

bool BreaksLine(const Fields::value_type& header) {
  // Joining the two lets one search cover both. The length of 3 is spelled out so that the zero
  // byte counts among the characters sought.
  return (header.first + header.second).find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

Call Answered(Response response) {
  std::promise<Response> promise;
  promise.set_value(std::move(response));
  return Call(promise.get_future());
}

// Parses the address instead of searching it, so a port or path makes no difference and a longer
// host name that merely begins with these digits does not match. An address that cannot be parsed
// leaves the host null and gives false.
bool IsLoopback(const CurlLibrary& curl, const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl.url(), curl.url_cleanup);
  char* host = nullptr;
  curl.url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
  curl.url_get(parts.get(), CURLUPART_HOST, &host, 0);
  const std::unique_ptr<char, void (*)(void*)> owned(host, curl.free);
  return host && std::string_view(host) == "127.0.0.1";
}

// In ASCII alone, whatever the locale.
bool IsUnreserved(unsigned char letter) {
  const bool alphanumeric =
      (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
  return alphanumeric || letter == '-' || letter == '.' || letter == '_' || letter == '~';
}

Response DatedEmptyPage() {
  // Whole seconds, since %T would otherwise print a fraction as well. The classic locale keeps the
  // day and month names English.
  const auto now = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow());
  return {.status = 200, .headers = {{"Date", date::format(std::locale::classic(), "%a, %d %b %Y %T GMT", now)}}};
}

Reachability ReachabilityOf(const ifaddrs& interface) {
  // An interface may have no address at all, and then the pointer is null.
  const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
  const bool connected = (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
  if (!connected || (family != AF_INET && family != AF_INET6)) return Reachability::kNone;
  // So "wwan0" counts as a modem, and "wlan0" or "eth0" as the local network.
  const bool is_modem = std::string_view(interface.ifa_name).starts_with("ww");
  return is_modem ? Reachability::kCarrier : Reachability::kLocalNetwork;
}

}  // namespace

std::optional<std::string> Response::Header(std::string_view name) const {
  for (const auto& [header, value] : headers) {
    // When a header is repeated, the first one wins.
    if (SameLetters(header, name)) return value;
  }
  return std::nullopt;
}

bool Call::done() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

// Only a reachability fixed at kNone stops a request here: an empty override does not equal kNone.
// The header check comes first and so binds a transport too.
Call Send(Request request) {
  if (std::ranges::any_of(request.headers, BreaksLine)) return Answered({.error = "A header holds a line break"});
  // Without interfaces a request is still tried: a server on this machine needs none.
  if (Current(&Overrides::reachability) == Reachability::kNone)
    return Answered({.error = "The network is unreachable"});
  if (const Transport transport = Current(&Overrides::transport)) return Answered(transport(request));
  // Comes before the address check, which would refuse it.
  if (request.url == kDeviceClockUrl) return Answered(DatedEmptyPage());
  if (!IsWebAddress(request.url)) return Answered({.error = "The address is not http or https"});
  // Needed even for a simulated answer, because IsLoopback parses with it.
  const CurlLibrary* curl = Curl();
  if (!curl) return Answered({.error = "The network library is missing"});
  if (Current(&Overrides::simulated) && !IsLoopback(*curl, request.url)) return Answered(DatedEmptyPage());
  return Call(client->Start(std::move(request)));
}

Call PostForm(std::string url, const Fields& form) {
  return Send({.url = std::move(url),
               .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
               .body = EncodeFields(form)});
}

std::string Encode(std::string_view text) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const unsigned char letter : text) {
    if (IsUnreserved(letter)) {
      encoded += static_cast<char>(letter);
    } else {
      // Works byte by byte: a space (0x20) becomes "%20", and a letter of two UTF-8 bytes becomes
      // two such groups.
      encoded += {'%', kDigits[letter >> 4], kDigits[letter & 15]};
    }
  }
  return encoded;
}

std::string EncodeFields(const Fields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    // Empty only before the first pair, as each pair adds at least its '='. The pairs (a, "1 2")
    // and (b, "&") give "a=1%202&b=%26".
    if (!text.empty()) text += '&';
    text += Encode(name) + '=' + Encode(value);
  }
  return text;
}

Reachability GetReachability() {
  if (const auto fixed = Current(&Overrides::reachability)) return *fixed;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::kNone;
  Reachability best = Reachability::kNone;
  // Relies on the order of the enum's values: a local network outranks a modem, which outranks
  // nothing.
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) best = std::max(best, ReachabilityOf(*each));
  freeifaddrs(interfaces);
  return best;
}

void SetReachability(std::optional<Reachability> fixed) {
  const std::lock_guard lock(overrides->mutex);
  overrides->reachability = fixed;
}

void Simulate() {
  const std::lock_guard lock(overrides->mutex);
  overrides->simulated = true;
  // Replaces any answer fixed earlier; a later SetReachability still changes it.
  overrides->reachability = Reachability::kLocalNetwork;
}

void SetTransport(Transport transport) {
  const std::lock_guard lock(overrides->mutex);
  overrides->transport = std::move(transport);
}

}  // namespace engine::Http
