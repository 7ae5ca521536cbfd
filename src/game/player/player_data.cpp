/*
 * Turns the player's stored preferences into rules the game can use: launch bookkeeping, a coin
 * balance that survives interruption, daily limits and questions about progress. WhenCreated runs
 * first; it repairs damaged tallies before anything adds to them, then applies the day's rules and
 * pays out coins left over from the last run. Getters read the preferences afresh, so a set made
 * by one method is seen by the next. Stored numbers are treated as untrustworthy, hence the
 * clamping in Sum, GetCount and BoundTallies.
 */
#include "game/player/player_data.h"

#include <algorithm>
#include <climits>

#include "engine/app/application.h"
#include "framework/platform/ez_analytics.h"
#include "framework/storage/player_prefs_extension.h"
#include "framework/time/ez_date.h"
#include "framework/time/ez_time.h"
#include "game/managers.h"
#include "services/ads/game_ad_manager.h"

namespace Lexivo {
namespace {

using std::chrono::days;

constexpr int kDaysOfAnActiveUser = 4;
constexpr int kMostRateRefusals = 3;

// A stored value may be anything, and a sum must not wrap around.
int Sum(int a, int b) { return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, 0, INT_MAX)); }

// The game adds to these without looking, so a damaged one is brought back to where it has room.
void BoundTallies() {
  // Half the range leaves over a billion further additions before an int would overflow.
  constexpr int kHighestTally = INT_MAX / 2;
  for (const auto key : {PlayerData::PLAYER_SCORE, PlayerData::LEVEL_DIAMONDS_USE, PlayerData::LEVEL_HINTS_USE,
                         PlayerData::RATE_CLOSE_COUNT, PlayerData::INTERSTITIAL_AD_COUNT,
                         PlayerData::REWARD_VIDEO_COUNT, PlayerData::REWARD_DAY_COUNT}) {
    // A stored -5 becomes 0, while a value already in range is not written again.
    const int stored = Prefs::GetInt(key), bounded = std::clamp(stored, 0, kHighestTally);
    if (bounded != stored) Prefs::SetInt(key, bounded);
  }
}

}  // namespace

void PlayerData::WhenCreated() {
  BoundTallies();
  GameManager::gameMusic->setMute(!isMusicOn());
  GameManager::gameSound->setMute(!isSoundOn());
  ApplyAdDayRules();
  // Buying the removal of ads counts as a purchase, which also ends the first-recharge offer.
  if (isRemoveADS() && !isBuyAnyItem()) setIsBuyAnyItem(true);
  // Serves as the fallback of lastCompleteWisdom: with the frontier in chapter 3 it is 2, and in
  // chapter 0 it is -1.
  wisdomAtLaunch_ = unlockSectionIndex() - 1;
  currentSectionIndex = unlockSectionIndex();
  currentLevelIndex = unlockLevelIndex();
  CountLaunch();
  if (lastLoginNetTime() == EzDate::GetDefaultDateTime()) UpdateLastLoginNetTime();
  if (Prefs::GetString(APP_VERSION) != appVersion()) setAppVersion(appVersion());

  // The last run ended with coins in flight, or with a reward on offer that it had already awarded.
  const int unpaid = Sum(pendingCoins(), owedCoins());
  // Pending 30 and owed 50 add 80 in one silent step. Both keys are deleted afterwards, or the
  // next launch would pay them again.
  if (unpaid > 0) setCoin(Sum(coin(), unpaid));
  Prefs::Delete(PENDING_COINS);
  Prefs::Delete(OWED_COINS);
}

void PlayerData::ApplyAdDayRules() {
  if (!IsToday(lastInterstitialAdDate())) setInterstitialAdCount(0);
  // Today's count is set to itself on purpose: the setter also lowers the video reward once the
  // threshold is reached, and a new launch needs that again.
  setRewardDayCount(IsToday(lastRewardDate()) ? rewardDayCount() : 0);
}

void PlayerData::CountLaunch() {
  setUserLoginCount(Sum(userLoginCount(), 1));
  if (userLoginCount() == 1) setFirstLoginTime(Clock::Now());
  if (!IsToday(lastLoginTime())) StartNewDay();
}

void PlayerData::StartNewDay() {
  GameManager::gameStatus->shouldLogPrepareCreate = true;
  setShouldShowHomeDailyPoint(true);
  setShouldShowFirstRecharge(true);
  setLastLoginTime(Clock::Now());
  setUserLoginCountIn7(Sum(userLoginCountIn7(), 1));
  // Tested for equality so that the event goes out on the fourth counted day and not again on the
  // fifth. The days need not be consecutive.
  if (userLoginCountIn7() != kDaysOfAnActiveUser) return;
  isActiveUserIn7 = true;
  EzAnalytics::FBLogEvent("act_user_marketing_active_user");
  EzAnalytics::LogEvent("act_user_marketing", "active_user", "", -1);
}

int PlayerData::GetCount(std::string_view key, int fallback) { return std::max(0, Prefs::GetInt(key, fallback)); }
DateTime PlayerData::GetDate(std::string_view key) { return EzDate::GetDateTime(Prefs::GetString(key)); }
void PlayerData::SetDate(std::string_view key, DateTime value) { Prefs::SetString(key, EzDate::GetDateString(value)); }

int PlayerData::coin() const { return GetCount(PLAYER_COIN, GameManager::gameConfig->defaultCoins); }

// The balance stops at INT_MAX instead of wrapping, and is credited even while quitting, when only
// the sound is left out.
void PlayerData::GainCoins(int value, std::string_view /*from*/) {
  if (!Application::IsQuitting()) GameManager::gameSound->Play("get_rubbies");
  setCoin(Sum(coin(), value));
}

bool PlayerData::CostCoins(int value, std::string_view /*from*/) {
  if (coin() < value) return false;
  setCoin(coin() - value);
  return true;
}

// Also takes a negative value, as LandPendingCoins passes; the sum stops at zero.
void PlayerData::AddPendingCoins(int value) { Prefs::SetInt(PENDING_COINS, Sum(pendingCoins(), value)); }

void PlayerData::OweCoins(int value) {
  if (value > 0) Prefs::SetInt(OWED_COINS, Sum(owedCoins(), value));
}

// With 50 owed, taking up 20 leaves 30, while 50 or 80 removes the key.
void PlayerData::TakeUpOwedCoins(int value) {
  const int owed = owedCoins();
  if (value <= 0 || owed == 0) return;
  value < owed ? Prefs::SetInt(OWED_COINS, owed - value) : Prefs::Delete(OWED_COINS);
}

// With 30 pending, a request for 50 lands 30 and a repeated one lands nothing, so no coin is paid
// twice.
void PlayerData::LandPendingCoins(int value, std::string_view from) {
  const int landed = std::min(value, pendingCoins());
  if (landed <= 0) return;
  AddPendingCoins(-landed);
  GainCoins(landed, from);
}

void PlayerData::setIsMusicOn(bool value) {
  Prefs::SetInt(IS_MUSIC_ON, value);
  GameManager::gameMusic->setMute(!value);
}

void PlayerData::setIsSoundOn(bool value) {
  Prefs::SetInt(IS_SOUND_ON, value);
  GameManager::gameSound->setMute(!value);
}

void PlayerData::setShouldShowHomeDailyDialog(bool value) {
  value ? Prefs::SetInt(SHOULD_SHOW_HOME_DAILY_DIALOG, 1) : Prefs::Delete(SHOULD_SHOW_HOME_DAILY_DIALOG);
}

// The index counts from zero: a setting of 3 shows the point from index 2 on.
bool PlayerData::shouldShowHomeDailyPoint() const {
  return GetFlag(SHOULD_SHOW_HOME_DAILY_POINT) &&
         unlockSectionIndex() >= GameManager::gameConfig->enableDailySection - 1;
}

void PlayerData::setInterstitialAdCount(int value) {
  // The caller added to yesterday's count.
  if (!IsToday(lastInterstitialAdDate())) {
    setLastInterstitialAdDate(Clock::Now());
    // Yesterday's 7 plus one arrives as 8 and is stored as 1; the zero from ApplyAdDayRules stays
    // zero.
    value = value > 0 ? 1 : 0;
  }
  Prefs::SetInt(INTERSTITIAL_AD_COUNT, value);
}

void PlayerData::setRewardDayCount(int value) {
  Prefs::SetInt(REWARD_DAY_COUNT, value);
  GameConfig& config = *GameManager::gameConfig;
  if (value >= config.rewardVideoReduceByCount) config.setVideoReward(config.rewardVideoReduceAmout);
}

void PlayerData::setIsRemoveADS(bool value) {
  Prefs::SetInt(IS_REMOVE_ADS, value);
  if (value) GameAdManager::CloseBannerAd(GameAdID::BannerID);
}

std::string PlayerData::appVersion() const { return Application::Options().version; }

void PlayerData::SaveLevelBoxProgress(const std::vector<std::string>& progress) {
  PlayerPrefsExtension::SetStrings(LEVEL_BOX_PROGRESS, progress);
}

std::vector<std::string> PlayerData::GetLvelBoxProgress() const {
  return PlayerPrefsExtension::GetStrings(LEVEL_BOX_PROGRESS);
}

void PlayerData::SaveDailyProgress(const std::vector<std::string>& progress) {
  PlayerPrefsExtension::SetStrings(DAILY_LEVEL_BOX_PROGRESS, progress);
}

std::vector<std::string> PlayerData::GetDailyProgress() const {
  return PlayerPrefsExtension::GetStrings(DAILY_LEVEL_BOX_PROGRESS);
}

void PlayerData::AddEvaluateLevel(int level) {
  std::vector<int> levels = PlayerPrefsExtension::GetInts(ALL_EVALUATE_LEVEL);
  levels.push_back(level);
  PlayerPrefsExtension::SetInts(ALL_EVALUATE_LEVEL, levels);
}

bool PlayerData::IsEvaluated(int level) const {
  return std::ranges::count(PlayerPrefsExtension::GetInts(ALL_EVALUATE_LEVEL), level) > 0;
}

// Both moments are cut down to midnight, so 23:59 and 00:01 are different days though two minutes
// apart.
bool PlayerData::IsToday(DateTime des, std::optional<DateTime> res) {
  return floor<days>(des) == floor<days>(res.value_or(Clock::Now()));
}

bool PlayerData::IsLaterDay(DateTime des, std::optional<DateTime> res) {
  return EzTime::SubtractDaysIgnoreHour(des, res.value_or(Clock::Now())) > 0;
}

// With the frontier at chapter 2, level 3, IsLast(2) and IsLast(2, 3) hold, but IsLast(2, 1) and
// IsLast(1) do not.
bool PlayerData::IsLast(int section, int level) const {
  if (section == -1) return currentSectionIndex == unlockSectionIndex() && currentLevelIndex == unlockLevelIndex();
  return section == unlockSectionIndex() && (level == -1 || level == unlockLevelIndex());
}

int PlayerData::LevelClearedIndex() const {
  const LevelBean* level = GameManager::gameLevel->GetLevel(unlockSectionIndex(), unlockLevelIndex());
  return level ? level->levelIndex : -1;
}

bool PlayerData::ShouldRate() const {
  // After two refusals the player may still be asked; the third ends it.
  return !IsToday(lastRateTime()) && !isRate() && !isFeedback() && rateCloseCount() < kMostRateRefusals;
}

// Holds only while no saved word contains a '1'; empty progress qualifies too.
bool PlayerData::ShouldShowGuide1_3() const {
  const auto showsALetter = [](const std::string& word) { return word.find('1') != std::string::npos; };
  return IsLast(0, 2) && std::ranges::none_of(GetLvelBoxProgress(), showsALetter);
}

// Counts 168 hours from the first login, not calendar days.
bool PlayerData::IsIn7Day() const { return Clock::Now() - firstLoginTime() < days(7); }

bool PlayerData::ShouldShowFirstRecharge() const {
  return !isBuyAnyItem() && !IsToday(firstLoginTime()) &&
         LevelClearedIndex() > GameManager::gameConfig->firstRechargeLevelCleared && shouldShowFirstRecharge();
}

// A period of 30 minutes begun at 10:00 has 10 left at 10:20. Outside the period, even before its
// start, the length is set to zero, so asking can write to the preferences.
std::chrono::milliseconds PlayerData::GetHintCostHavleTime() {
  if (hintcostHalveContinue() == 0) return {};
  const DateTime now = Clock::Now(), start = hintcostHalveStart();
  const DateTime end = start + std::chrono::minutes(hintcostHalveContinue());
  if (start <= now && now <= end) return end - now;
  setHintcostHalveContinue(0);
  return {};
}

// The time arrives through the callback, so until then lastLoginNetTime keeps its old value.
void PlayerData::UpdateLastLoginNetTime() {
  Start(EzTime::FetchNetTime([this](DateTime time) { setLastLoginNetTime(time); }, nullptr));
}

}  // namespace Lexivo
