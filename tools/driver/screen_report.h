#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "framework/prelude.h"

namespace Lexivo {

// Every active node once, in drawing order.
std::vector<Node*> ActiveNodes();
// Class names without their namespaces.
std::vector<std::string> ComponentNames(const Node& node);
// One entry of the `screen` command's "nodes".
nlohmann::json DescribeNode(const Node& node);

}  // namespace Lexivo
