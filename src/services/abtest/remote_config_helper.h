#pragma once

#include <functional>
#include <string>

#include "engine/net/http.h"
#include "engine/scene/component.h"

namespace ABTest {

enum class RemoteConfigStatus { NONE, LOADING, FINISH };

using TextAction = std::function<void(const std::string&)>;

// Carries one request through scene switches, and goes away with its answer.
class RemoteConfigHelper : public engine::Component {
 public:
  // The one in the scene, or a new one.
  static RemoteConfigHelper& instance();

  RemoteConfigStatus status() const { return status_; }

  // Does nothing once a request has started. The actions get the body or the error text.
  void Fetch(std::string url, engine::Http::Fields header, TextAction successAction, TextAction failedAction);

 private:
  engine::Routine Await(engine::Http::Call call, TextAction successAction, TextAction failedAction);

  RemoteConfigStatus status_ = RemoteConfigStatus::NONE;
};

}  // namespace ABTest
