#pragma once

#include <string>

#include "framework/prelude.h"

namespace Lexivo {

// Keeps its node across scene switches, and lets only one node of each key survive.
class DontDestroyObject : public Component {
 public:
  void WhenCreated() override;
  // Destroys the node registered under this key, which need not be this one, and frees the key.
  void InitiativeDestroy();

  // Whether a newcomer replaces the registered node; otherwise the newcomer is destroyed.
  bool useNew = false;
  // The key; the node's name when empty.
  std::string hashName;
};

}  // namespace Lexivo
