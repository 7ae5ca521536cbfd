#pragma once

#include <string>

#include "framework/prelude.h"

namespace Lexivo {

// Makes the Button on its node open a link.
class FacebookButton : public Component {
 public:
  std::string openUrl;

 private:
  void WhenCreated() override;
};

}  // namespace Lexivo
