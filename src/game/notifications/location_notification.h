#pragma once

#include <string>
#include <vector>

// The daily reminder: composes its texts and hands them, and the alarm, to the phone's notification service.
namespace Lexivo::LocationNotification {

inline constexpr int notificationHour = 19;
inline constexpr int notificationMinutes = 30;

// Renews the texts and, unless `onlyText`, the alarm. Does nothing while the player has reminders switched off.
void SetNotification(bool onlyText);
inline bool IsNotificationAllow() { return true; }
// Fills the texts in for the current level and hands them over, joined by "||". The service takes no titles.
void DealNotificationText(const std::vector<std::string>& notificationActions,
                          std::vector<std::string> notificationTexts);
// The text that `index` stands for, passing over the one about the score while that is low.
int GetNotificationIndex(int index, int worldcount);

// Cancels the alarm.
void CleanNotification();
// Closes the reminder that shows.
void CleanNotification_2();
// Reminders need no permission on the phones that the game runs on.
inline void RequestNotification(bool /*isFirst*/) {}

}  // namespace Lexivo::LocationNotification
