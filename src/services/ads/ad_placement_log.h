#pragma once

#include <map>
#include <string>

namespace Lexivo {

enum class ADLogEventType {
  None,
  Start,
  OnAdLoad,
  OnAdLoadFailed,
  OnAdClicked,
  OnAdClosed,
  OnAdLeavingApplication,
  OnAdShow,
  OnAdShowFailed,
  OnADRewarded,
};

struct ADPlacementLogEvent {
  std::string category;
  std::string action;
  std::string lable;
};

// The analytics events that a placement sends for each thing that happens to its ad.
class ADPlacementLogProcessor {
 public:
  explicit ADPlacementLogProcessor(const std::string& placementId);
  ADPlacementLogProcessor(std::string placementId, std::string category);

  // Empty for an id that is not one of GameAdID.
  static std::string GetCategory(const std::string& placementId);
  static void SendLog(const std::string& category, const std::string& action, const std::string& lable);

  ADPlacementLogProcessor& AddLogEvent(ADLogEventType type, std::string action, std::string lable = "");
  // "show_ad" and "click_ad", once.
  void AddDefaultLogEvent();
  // Sends the type's events in the order added, unless their category is empty.
  void OnEvent(ADLogEventType type) const;

 private:
  std::string placementId_;
  std::string category_;
  bool hasAddDefaultLog_ = false;
  std::multimap<ADLogEventType, ADPlacementLogEvent> logEvents_;
};

}  // namespace Lexivo
