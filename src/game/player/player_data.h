#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/prefs.h"
#include "framework/prelude.h"

namespace Lexivo {

class ExtraWordDataMngr;

// Everything kept for the player between launches. Each property is one key of the preferences, which hold the only
// copy: a set is visible at once and reaches the disk with the rest of its frame.
class PlayerData : public Component {
 public:
  static constexpr std::string_view APP_VERSION = "APP_VERSION";
  static constexpr std::string_view PLAYER_COIN = "COINS";
  static constexpr std::string_view PENDING_COINS = "PENDING_COINS";
  static constexpr std::string_view OWED_COINS = "OWED_COINS";
  static constexpr std::string_view LEVEL_BOX_PROGRESS = "LEVEL_BOX_PROGRESS";
  static constexpr std::string_view DAILY_LEVEL_BOX_PROGRESS = "DAILY_LEVEL_BOX_PROGRESS";
  static constexpr std::string_view ALL_EVALUATE_LEVEL = "ALL_EVALUATE_LEVEL";
  static constexpr std::string_view UNLOCK_SECTION_INDEX = "UNLOCK_SECTION_INDEX";
  static constexpr std::string_view UNLOCK_LEVEL_INDEX = "UNLOCK_LEVEL_INDEX";
  static constexpr std::string_view PLAYER_SCORE = "PLAYER_SCORE";
  static constexpr std::string_view LEVEL_DIAMONDS_USE = "LEVEL_DIAMONDS_USE";
  static constexpr std::string_view LEVEL_HINTS_USE = "HINTS_USE";
  static constexpr std::string_view LAST_COMPLETE_WISDOM = "LAST_COMPLETE_WISDOM";
  static constexpr std::string_view SHOULD_SHOW_WISDOM = "SHOULD_SHOW_WISDOM";
  static constexpr std::string_view IS_MUSIC_ON = "IS_MUSIC_ON";
  static constexpr std::string_view IS_SOUND_ON = "IS_SOUND_ON";
  static constexpr std::string_view FIRST_START_FOR_NOTIFICATION = "FIRST_START_FOR_NOTIFICATION";
  static constexpr std::string_view IS_NOTIFICATION_ON = "IS_NOTIFICATION_ON";
  static constexpr std::string_view IS_CCPA_ACCEPTED = "IS_CCPA_ACCEPTED";
  static constexpr std::string_view LAST_RATE_TIME = "LAST_RATE_TIME";
  static constexpr std::string_view IS_RATE = "IS_RATE";
  static constexpr std::string_view IS_FEEDBACK = "IS_FEEDBACK";
  static constexpr std::string_view RATE_CLOSE_COUNT = "RATE_CLOSE_COUNT";
  static constexpr std::string_view CURRENT_CHALLENGE_INDEX = "CURRENT_CHALLENGE_INDEX";
  static constexpr std::string_view IS_DELETE_DIALOG_SHOWED = "IS_DELETE_DIALOG_SHOWED";
  static constexpr std::string_view LAST_HINT_CHALLENGE_SECTION = "LAST_HINT_CHALLENGE_SECTION";
  static constexpr std::string_view CURRENT_SNAKE_INDEX = "CURRENT_SNAKE_INDEX";
  static constexpr std::string_view CURRENT_QUIZ_INDEX = "CURRENT_QUIZ_INDEX";
  static constexpr std::string_view CURRENT_DAILY_INDEX = "CURRENT_DAILY_INDEX";
  static constexpr std::string_view LAST_DAILY_TIME = "LAST_DAILY_TIME";
  static constexpr std::string_view SHOULD_SHOW_DAILY_DIALOG = "SHOULD_SHOW_DAILY_DIALOG";
  static constexpr std::string_view SHOULD_SHOW_HOME_DAILY_DIALOG = "SHOULD_SHOW_HOME_DAILY_DIALOG";
  static constexpr std::string_view SHOULD_SHOW_HOME_DAILY_POINT = "SHOULD_SHOW_HOME_DAILY_POINT";
  static constexpr std::string_view LAST_INTERSTITIAL_AD_DATE = "LAST_INTERSTITIAL_AD_DATE";
  static constexpr std::string_view INTERSTITIAL_AD_COUNT = "INTERSTITIAL_AD_COUNT";
  static constexpr std::string_view LAST_REWARD_VIDEO_DATE = "LAST_REWARD_VIDEO_DATE";
  static constexpr std::string_view REWARD_VIDEO_COUNT = "REWARD_VIDEO_COUNT";
  static constexpr std::string_view REWARD_DAY_COUNT = "REWARD_DAY_COUNT";
  static constexpr std::string_view ALEARDY_SHOW_VIDEO_HINT = "SHOW_VIDEO_HINT";
  static constexpr std::string_view IS_REMOVE_ADS = "REMOVE_ADS";
  static constexpr std::string_view IS_BUY_ANY_ITEM = "BUY_ANY_ITEM";
  static constexpr std::string_view SHOULD_SHOW_FIRSTRECHARGE = "SHOULD_SHOW_FIRSTRECHARGE";
  static constexpr std::string_view USER_LOGIN_COUNT = "USER_LOGIN_COUNT";
  static constexpr std::string_view USER_LOGIN_COUNT_IN7 = "USER_LOGIN_COUNT_IN7";
  static constexpr std::string_view LAST_LOGIN_TIME = "LAST_LOGIN_TIME";
  static constexpr std::string_view FIRST_LOGIN_TIME = "FIRST_LOGIN_TIME";
  static constexpr std::string_view DAILY_LOTTERY_COUNT = "DAILY_LOTTERY_COUNT";
  static constexpr std::string_view SHOULD_SHOW_DAILY_LOTTERY_INLEVEL = "SHOULD_SHOW_DAILY_LOTTERY_INLEVEL";
  static constexpr std::string_view LAST_LOGIN_NET_TIME = "LAST_LOGIN_NET_TIME";
  static constexpr std::string_view HINTCOST_HALVE_START = "HINTCOST_HALVE_START";
  static constexpr std::string_view HINTCOST_HALVE_CONTINUT = "HINTCOST_HALVE_CONTINUT";

  // The main level being played; the frontier at the launch. Not stored.
  int currentSectionIndex = 0;
  int currentLevelIndex = 0;
  bool isActiveUserIn7 = false;

  // Coins.
  int coin() const;
  void setCoin(int value) { Prefs::SetInt(PLAYER_COIN, value); }
  void GainCoins(int value, std::string_view from);
  // False, and nothing taken, when the balance is too low.
  bool CostCoins(int value, std::string_view from);
  // Coins that are earned but still in flight. Whatever has not landed is credited at the next launch.
  int pendingCoins() const { return GetCount(PENDING_COINS); }
  void AddPendingCoins(int value);
  // Moves them to the balance, as GainCoins does; never more than are pending.
  void LandPendingCoins(int value, std::string_view from);
  // Coins that a showing dialog has already awarded and whose own payment has not started yet, such as a chapter's
  // gift after the frontier has moved on. The next launch credits them. The prize's own payment takes them up as it
  // starts (CoinReward::owed); no other payment touches them, so that another reward paid meanwhile loses none.
  int owedCoins() const { return GetCount(OWED_COINS); }
  void OweCoins(int value);
  // Never more than are owed.
  void TakeUpOwedCoins(int value);

  // Progress.
  int unlockSectionIndex() const { return GetCount(UNLOCK_SECTION_INDEX); }
  void setUnlockSectionIndex(int value) { Prefs::SetInt(UNLOCK_SECTION_INDEX, value); }
  int unlockLevelIndex() const { return GetCount(UNLOCK_LEVEL_INDEX); }
  void setUnlockLevelIndex(int value) { Prefs::SetInt(UNLOCK_LEVEL_INDEX, value); }
  int score() const { return Prefs::GetInt(PLAYER_SCORE); }
  void setScore(int value) { Prefs::SetInt(PLAYER_SCORE, value); }
  int level_diamonds_use() const { return Prefs::GetInt(LEVEL_DIAMONDS_USE); }
  void setLevel_diamonds_use(int value) { Prefs::SetInt(LEVEL_DIAMONDS_USE, value); }
  int level_hints_use() const { return Prefs::GetInt(LEVEL_HINTS_USE); }
  void setLevel_hints_use(int value) { Prefs::SetInt(LEVEL_HINTS_USE, value); }
  int lastCompleteWisdom() const { return Prefs::GetInt(LAST_COMPLETE_WISDOM, wisdomAtLaunch_); }
  void setLastCompleteWisdom(int value) { Prefs::SetInt(LAST_COMPLETE_WISDOM, value); }
  bool shouldShowWisdom() const { return GetFlag(SHOULD_SHOW_WISDOM); }
  void setShouldShowWisdom(bool value) { Prefs::SetInt(SHOULD_SHOW_WISDOM, value); }

  // Switches.
  bool isMusicOn() const { return GetFlag(IS_MUSIC_ON, true); }
  void setIsMusicOn(bool value);
  bool isSoundOn() const { return GetFlag(IS_SOUND_ON, true); }
  void setIsSoundOn(bool value);
  bool isFirstForNotification() const { return GetFlag(FIRST_START_FOR_NOTIFICATION, true); }
  void setIsFirstForNotification(bool value) { Prefs::SetInt(FIRST_START_FOR_NOTIFICATION, value); }
  bool isNotificationOn() const { return GetFlag(IS_NOTIFICATION_ON, true); }
  void setIsNotificationOn(bool value) { Prefs::SetInt(IS_NOTIFICATION_ON, value); }
  bool isCCPAAccepted() const { return GetFlag(IS_CCPA_ACCEPTED); }
  void setIsCCPAAccepted(bool value) { Prefs::SetInt(IS_CCPA_ACCEPTED, value); }

  // Rating.
  DateTime lastRateTime() const { return GetDate(LAST_RATE_TIME); }
  void setLastRateTime(DateTime value) { SetDate(LAST_RATE_TIME, value); }
  bool isRate() const { return GetFlag(IS_RATE); }
  void setIsRate(bool value) { Prefs::SetInt(IS_RATE, value); }
  bool isFeedback() const { return GetFlag(IS_FEEDBACK); }
  void setIsFeedback(bool value) { Prefs::SetInt(IS_FEEDBACK, value); }
  int rateCloseCount() const { return Prefs::GetInt(RATE_CLOSE_COUNT); }
  void setRateCloseCount(int value) { Prefs::SetInt(RATE_CLOSE_COUNT, value); }

  // Side modes.
  int currentChallengeIndex() const { return Prefs::GetInt(CURRENT_CHALLENGE_INDEX); }
  void setCurrentChallengeIndex(int value) { Prefs::SetInt(CURRENT_CHALLENGE_INDEX, value); }
  bool isDeleteDialogShowed() const { return GetFlag(IS_DELETE_DIALOG_SHOWED); }
  void setIsDeleteDialogShowed(bool value) { Prefs::SetInt(IS_DELETE_DIALOG_SHOWED, value); }
  int lastHintChallengeSection() const { return Prefs::GetInt(LAST_HINT_CHALLENGE_SECTION); }
  void setLastHintChallengeSection(int value) { Prefs::SetInt(LAST_HINT_CHALLENGE_SECTION, value); }
  int currentSnakeIndex() const { return Prefs::GetInt(CURRENT_SNAKE_INDEX); }
  void setCurrentSnakeIndex(int value) { Prefs::SetInt(CURRENT_SNAKE_INDEX, value); }
  int currentQuizIndex() const { return Prefs::GetInt(CURRENT_QUIZ_INDEX); }
  void setCurrentQuizIndex(int value) { Prefs::SetInt(CURRENT_QUIZ_INDEX, value); }
  int currentDailyIndex() const { return Prefs::GetInt(CURRENT_DAILY_INDEX); }
  void setCurrentDailyIndex(int value) { Prefs::SetInt(CURRENT_DAILY_INDEX, value); }
  DateTime lastDailyTime() const { return GetDate(LAST_DAILY_TIME); }
  void setLastDailyTime(DateTime value) { SetDate(LAST_DAILY_TIME, value); }
  bool shouldShowDailyDialog() const { return GetFlag(SHOULD_SHOW_DAILY_DIALOG, true); }
  void setShouldShowDailyDialog(bool value) { Prefs::SetInt(SHOULD_SHOW_DAILY_DIALOG, value); }
  bool shouldShowHomeDailyDialog() const { return GetFlag(SHOULD_SHOW_HOME_DAILY_DIALOG); }
  void setShouldShowHomeDailyDialog(bool value);
  bool shouldShowHomeDailyPoint() const;
  void setShouldShowHomeDailyPoint(bool value) { Prefs::SetInt(SHOULD_SHOW_HOME_DAILY_POINT, value); }

  // Ads and purchases.
  DateTime lastInterstitialAdDate() const { return GetDate(LAST_INTERSTITIAL_AD_DATE); }
  void setLastInterstitialAdDate(DateTime value) { SetDate(LAST_INTERSTITIAL_AD_DATE, value); }
  int interstitialAdCount() const { return Prefs::GetInt(INTERSTITIAL_AD_COUNT); }
  void setInterstitialAdCount(int value);
  DateTime lastRewardDate() const { return GetDate(LAST_REWARD_VIDEO_DATE); }
  void setLastRewardDate(DateTime value) { SetDate(LAST_REWARD_VIDEO_DATE, value); }
  int rewardVideoCount() const { return Prefs::GetInt(REWARD_VIDEO_COUNT); }
  void setRewardVideoCount(int value) { Prefs::SetInt(REWARD_VIDEO_COUNT, value); }
  int rewardDayCount() const { return Prefs::GetInt(REWARD_DAY_COUNT); }
  void setRewardDayCount(int value);
  bool aleardyShowVideoHint() const { return GetFlag(ALEARDY_SHOW_VIDEO_HINT); }
  void setAleardyShowVideoHint(bool value) { Prefs::SetInt(ALEARDY_SHOW_VIDEO_HINT, value); }
  bool isRemoveADS() const { return GetFlag(IS_REMOVE_ADS); }
  void setIsRemoveADS(bool value);
  bool isBuyAnyItem() const { return GetFlag(IS_BUY_ANY_ITEM); }
  void setIsBuyAnyItem(bool value) { Prefs::SetInt(IS_BUY_ANY_ITEM, value); }
  bool shouldShowFirstRecharge() const { return GetFlag(SHOULD_SHOW_FIRSTRECHARGE); }
  void setShouldShowFirstRecharge(bool value) { Prefs::SetInt(SHOULD_SHOW_FIRSTRECHARGE, value); }

  // Launches and the daily reward.
  int userLoginCount() const { return Prefs::GetInt(USER_LOGIN_COUNT); }
  void setUserLoginCount(int value) { Prefs::SetInt(USER_LOGIN_COUNT, value); }
  int userLoginCountIn7() const { return Prefs::GetInt(USER_LOGIN_COUNT_IN7); }
  void setUserLoginCountIn7(int value) { Prefs::SetInt(USER_LOGIN_COUNT_IN7, value); }
  DateTime lastLoginTime() const { return GetDate(LAST_LOGIN_TIME); }
  void setLastLoginTime(DateTime value) { SetDate(LAST_LOGIN_TIME, value); }
  DateTime firstLoginTime() const { return GetDate(FIRST_LOGIN_TIME); }
  void setFirstLoginTime(DateTime value) { SetDate(FIRST_LOGIN_TIME, value); }
  int dailyLotteryCount() const { return Prefs::GetInt(DAILY_LOTTERY_COUNT); }
  void setDailyLotteryCount(int value) { Prefs::SetInt(DAILY_LOTTERY_COUNT, value); }
  bool shouldShowDailyLotteryInLevel() const { return GetFlag(SHOULD_SHOW_DAILY_LOTTERY_INLEVEL, true); }
  void setShouldShowDailyLotteryInLevel(bool value) { Prefs::SetInt(SHOULD_SHOW_DAILY_LOTTERY_INLEVEL, value); }
  DateTime lastLoginNetTime() const { return GetDate(LAST_LOGIN_NET_TIME); }
  void setLastLoginNetTime(DateTime value) { SetDate(LAST_LOGIN_NET_TIME, value); }
  DateTime hintcostHalveStart() const { return GetDate(HINTCOST_HALVE_START); }
  void setHintcostHalveStart(DateTime value) { SetDate(HINTCOST_HALVE_START, value); }
  int hintcostHalveContinue() const { return Prefs::GetInt(HINTCOST_HALVE_CONTINUT); }
  void setHintcostHalveContinue(int value) { Prefs::SetInt(HINTCOST_HALVE_CONTINUT, value); }

  // The running application's version, not the stored one.
  std::string appVersion() const;
  void setAppVersion(std::string_view value) { Prefs::SetString(APP_VERSION, value); }

  // One text per grid word.
  void SaveLevelBoxProgress(const std::vector<std::string>& progress);
  std::vector<std::string> GetLvelBoxProgress() const;
  void SaveDailyProgress(const std::vector<std::string>& progress);
  std::vector<std::string> GetDailyProgress() const;

  void AddEvaluateLevel(int level);
  bool IsEvaluated(int level) const;

  // The two halves of currentDailyIndex.
  int curDailySectionIndex() const { return currentDailyIndex() >> 3; }
  int curDailyLevelIndex() const { return currentDailyIndex() & 7; }
  void setCurDailySectionIndex(int value) { setCurrentDailyIndex(value * 8 + curDailyLevelIndex()); }
  void setCurDailyLevelIndex(int value) { setCurrentDailyIndex(curDailySectionIndex() * 8 + value); }

  // Whether `des` falls on the same calendar day as `res`, or as now.
  static bool IsToday(DateTime des, std::optional<DateTime> res = {});
  // Whether `res`, or now, falls on a later calendar day than `des`. An earlier day is not one: a clock put back and
  // forward again must not make the same day new twice.
  static bool IsLaterDay(DateTime des, std::optional<DateTime> res = {});
  // Whether a position is the frontier: without arguments the level being played, without `level` a whole chapter.
  bool IsLast(int section = -1, int level = -1) const;
  // The frontier level's overall index; -1 when there is no such level.
  int LevelClearedIndex() const;
  bool ShouldRate() const;
  bool ShouldShowGuide() const { return IsLast(0, 0); }
  bool ShouldShowGuide1_2() const { return IsLast(0, 1); }
  bool ShouldShowGuide1_3() const;
  bool IsIn7Day() const;
  bool ShouldShowFirstRecharge() const;
  // What is left of the half-price period for hints. One that has run out is cleared.
  std::chrono::milliseconds GetHintCostHavleTime();
  bool IsHintCostHavle() { return GetHintCostHavleTime().count() > 0; }
  void UpdateLastLoginNetTime();
  ExtraWordDataMngr& GetExtraWordDataMngr();

 private:
  void WhenCreated() override;
  void ApplyAdDayRules();
  void CountLaunch();
  void StartNewDay();

  static bool GetFlag(std::string_view key, bool fallback = false) { return Prefs::GetInt(key, fallback) == 1; }
  // A stored value that cannot be negative.
  static int GetCount(std::string_view key, int fallback = 0);
  static DateTime GetDate(std::string_view key);
  static void SetDate(std::string_view key, DateTime value);

  int wisdomAtLaunch_ = -1;
  std::shared_ptr<ExtraWordDataMngr> extraWordDataMngr_;
};

}  // namespace Lexivo
