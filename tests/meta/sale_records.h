#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"

namespace Lexivo {

// The analytics events among these calls that tell of a sale (its revenue, its result and the level it was made in),
// each as the arguments of its call.
inline std::vector<std::string> SaleRecords(const std::vector<Driver::BridgeCall>& calls) {
  std::vector<std::string> records;
  for (const Driver::BridgeCall& call : calls) {
    if (!call.className.starts_with("com.veltaplug.util.") || call.method != "logEvent") continue;
    for (const char* mark : {"act_buy_result_af", "_buy_result\"", "\"act_level_purchas\"", "show_reward_result"}) {
      if (call.argumentsJson.find(mark) != std::string::npos) {
        records.push_back(call.argumentsJson);
        break;
      }
    }
  }
  return records;
}

}  // namespace Lexivo
