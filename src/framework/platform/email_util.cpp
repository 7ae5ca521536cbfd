#include "framework/platform/email_util.h"

#include <boost/algorithm/string/replace.hpp>

#include "engine/app/application.h"
#include "engine/net/http.h"

namespace BaseFramework::EmailUtil {

void Send(std::string_view toEmail, std::string_view subject, std::string_view body) {
  using engine::Http::Encode;
  // Each piece is encoded by itself, so that none can add a field to the link.
  std::string recipients = Encode(toEmail);
  boost::replace_all(recipients, "%40", "@");
  boost::replace_all(recipients, "%2C", ",");
  engine::Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", recipients, Encode(subject), Encode(body)));
}

}  // namespace BaseFramework::EmailUtil
