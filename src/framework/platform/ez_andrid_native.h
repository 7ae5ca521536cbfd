#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/clock.h"

// The app's own Android classes, and the share sheet. Off Android the calls do nothing. Main thread only.
namespace Lexivo::EzAndridNative {

// How many reminders the player has closed; -1 off Android.
int GetNotificationCloseCount();
void SetNotificationText(std::string_view text);
void CloseCurrentFloat();
void CancelAlarm();
// `intervalTime` is in milliseconds.
void SetNotificationAlarm(int hourOfDay, int minutes, std::int64_t intervalTime);
void SetDebugEnable(bool enable);

bool IsGooglePlayServicesAvailable();
void InitFirebase();

void ShareImage(std::string_view imagePath, std::string_view text, std::string_view subject, std::string_view title);
// Shares `text` followed directly by `url`.
void ShareText(std::string_view text, std::string_view url, std::string_view subject, std::string_view title);

}  // namespace Lexivo::EzAndridNative

namespace Lexivo::EzLocalNotification {

inline void CleanNotification() { EzAndridNative::CloseCurrentFloat(); }
inline void CancelNotification() { EzAndridNative::CancelAlarm(); }

// These schedule nothing: reminders go through EzAndridNative::SetNotificationAlarm.
inline void Notification(std::string_view /*message*/, int /*addDay*/, int /*hour*/, int /*minutes*/,
                         bool /*isRepeatDay*/, bool /*isWeek*/) {}
inline void Notification(std::string_view /*message*/, engine::DateTime /*newDate*/, bool /*isRepeatDay*/,
                         bool /*isWeek*/) {}

}  // namespace Lexivo::EzLocalNotification
