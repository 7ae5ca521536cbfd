/*
 * Sends requests to a small server on this machine and checks what arrives, what comes back and
 * what counts as a failure. Send and PostForm return a Call at once, and its response() waits for
 * the outcome. Failures come as a Response with an error text.
 */
#include "engine/net/http.h"

#include <latch>

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine::Http {
namespace {

using testing::HasSubstr;
using testing_support::LoopbackServer;
using Network = testing_support::EngineTest;

TEST_F(Network, AFormArrivesAsItWasGiven) {
  const LoopbackServer server([](const httplib::Request& request, httplib::Response& answer) {
    answer.set_header("X-Fields", std::to_string(request.params.size()));
    answer.set_content(request.get_param_value("text"), "text/plain");
  });
  // These characters have a meaning of their own in an encoded form, or fall outside ASCII, so
  // each has to be escaped to come back unchanged.
  const std::string text = "a&star=1 +%é\n";
  const Response response = PostForm(server.url() + "/feedback", {{"text", text}, {"empty", ""}}).response();
  EXPECT_TRUE(response.ok());
  EXPECT_EQ(response.body, text);
  // The empty field has to arrive as well, which makes two. The header is found although its case
  // differs from the server's.
  EXPECT_EQ(response.Header("x-fields"), "2");
}

TEST_F(Network, ASlowServerHoldsUpNeitherTheCallerNorTheExit) {
  // Declared before the server, so that it outlives the handlers that wait on it.
  std::latch release(1);
  const LoopbackServer server([&](const auto&, auto&) { release.wait(); });
  const Call patient = Send({.url = server.url()});
  EXPECT_THAT(Send({.url = server.url(), .timeout = 0.05f}).response().error, HasSubstr("Timeout"));
  EXPECT_FALSE(patient.done());
  // Ends the engine while the server still holds the request. The response must then be there
  // without the server's help, as the latch opens only afterwards.
  app.reset();
  EXPECT_THAT(patient.response().error, HasSubstr("abandoned"));
  release.count_down();
}

TEST_F(Network, UnsafeRequestsAndAnswersFail) {
  const LoopbackServer server([](const httplib::Request& request, httplib::Response& answer) {
    if (request.path == "/file") return answer.set_redirect("file:///etc/hostname");
    answer.set_content(std::string(2000, 'x'), "text/plain");
  });
  // In turn: a scheme other than HTTP, an address without a host, a redirect to a file, a header
  // value whose line break would begin a second header, and an answer one byte or more over its
  // limit.
  const Request requests[] = {
      {.url = "file:///etc/hostname"},          {.url = "/feedback"},
      {.url = server.url() + "/file"},          {.url = server.url(), .headers = {{"country", "US\r\nX-Admin: 1"}}},
      {.url = server.url(), .max_bytes = 1999},
  };
  for (const Request& request : requests) {
    const Response response = Send(request).response();
    // Status and body stay empty even where the server did answer, so a caller cannot take part of
    // an answer for the whole.
    EXPECT_EQ(response.status, 0) << request.url;
    EXPECT_NE(response.error, "");
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(Network, ASimulatedServerTellsTheSimulatedTimeWhileReachable) {
  // What stands before the @ is user information, so the host is time.invalid. Names under
  // .invalid are reserved and do not resolve, so the answer can only come from the simulation.
  const Request request{.url = "http://127.0.0.1@time.invalid/"};
  EXPECT_EQ(Send(request).response().Header("Date"), "Thu, 05 Mar 2026 10:00:00 GMT");
  SetReachability(Reachability::kNone);
  EXPECT_FALSE(Send(request).response().ok());
}

}  // namespace
}  // namespace engine::Http
