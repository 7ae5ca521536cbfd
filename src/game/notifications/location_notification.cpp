/*
 * Composes the daily reminder's texts from the player's level and score, and passes them to
 * Android with the alarm. Renewing it clears the old reminder, fills in the configured texts and
 * then sets the alarm, unless only the texts are wanted. The texts keep their number and order
 * throughout, because they are picked by position.
 */
#include "game/notifications/location_notification.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "framework/platform/ez_andrid_native.h"
#include "game/managers.h"

namespace Lexivo::LocationNotification {
namespace {

constexpr std::int64_t kDayMilliseconds = 86'400'000;
// A player who has closed this many reminders gets one only every third day.
constexpr int kTiredCloseCount = 3;
constexpr int kScoreWorthTelling = 7;
constexpr int kScoreTextIndex = 3;

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
  // The search goes on behind the inserted value, so a value that contains the placeholder cannot
  // cause an endless loop.
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

// Falls by 1.5% with each level, down to 1%.
std::string ShareOfSolvers(const LevelBean& level) {
  // Counted in tenths of a percent: levelIndex 0 gives 985, shown as 98.5%, and from levelIndex 65
  // on the floor of 10 gives 1%.
  const int perMille = std::max(10, 1000 - 15 * (level.levelIndex + 1));
  return fmt::format("{:g}%", perMille / 10.0);
}

void DescribeLevel(std::span<std::string> texts, const LevelBean& level) {
  ReplaceAll(texts[0], "{0}", ShareOfSolvers(level));
  ReplaceAll(texts[0], "{1}", "Level " + level.levelName);
  const std::string letters = fmt::format("{}", fmt::join(level.letters, ","));
  // The first text has its own values and the last one tells the score, so four texts leave
  // indexes 1 and 2 to fill.
  for (size_t i = 1; i + 1 < texts.size(); ++i) ReplaceAll(texts[i], "{0}", letters);
}

void InviteToDailyPuzzle(std::span<std::string> texts) {
  const std::string& invitation = GameManager::gameConfig->allLevelPassNotiText;
  texts[0] = invitation;
  // Without a level there are no letters to name, so the texts that ask for them become the
  // invitation too. The last text is left alone.
  for (std::string& text : texts.first(texts.size() - 1)) {
    if (text.find("{0}") != std::string::npos) text = invitation;
  }
}

}  // namespace

void SetNotification(bool onlyText) {
  if (!GameManager::playerData->isNotificationOn()) return;
  EzAndridNative::SetDebugEnable(Console::IsEnabled());
  EzLocalNotification::CleanNotification();
  const GameConfig& config = *GameManager::gameConfig;
  DealNotificationText({config.notificationActions.begin(), config.notificationActions.end()},
                       {config.notificationTexts.begin(), config.notificationTexts.end()});
  if (onlyText) return;
  const int days = EzAndridNative::GetNotificationCloseCount() < kTiredCloseCount ? 1 : 3;
  EzAndridNative::SetNotificationAlarm(notificationHour, notificationMinutes, days * kDayMilliseconds);
}

void DealNotificationText(const std::vector<std::string>& /*notificationActions*/,
                          std::vector<std::string> notificationTexts) {
  // The calls to back() below need at least one text.
  if (notificationTexts.empty()) return;
  const int score = GameManager::playerData->score();
  ReplaceAll(notificationTexts.back(), "{1}", std::to_string(score));

  const LevelBean* level = GameManager::gameLevel->IsAllLevelPass() ? nullptr : GameManager::gameLevel->CurrentLevel();
  level ? DescribeLevel(notificationTexts, *level) : InviteToDailyPuzzle(notificationTexts);

  // Emptied but not removed, so that the joined string keeps its number of fields.
  if (score < kScoreWorthTelling) notificationTexts.back().clear();
  EzAndridNative::SetNotificationText(fmt::format("{}", fmt::join(notificationTexts, "||")));
}

int GetNotificationIndex(int index, int worldcount) {
  // With four texts and a low score, index 3 becomes 4 and wraps round to 0, so the first text
  // replaces the emptied one.
  if (worldcount < kScoreWorthTelling && index == kScoreTextIndex) ++index;
  return index % static_cast<int>(GameManager::gameConfig->notificationTexts.size());
}

void CleanNotification() { EzLocalNotification::CancelNotification(); }

void CleanNotification_2() { EzLocalNotification::CleanNotification(); }

}  // namespace Lexivo::LocationNotification
