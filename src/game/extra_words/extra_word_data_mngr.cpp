/*
 * Holds the extra words and reward counters in memory and writes each change straight to the
 * preferences. The manager is created on the first request, and its constructor loads the saved
 * state, so the preferences must be ready by then.
 */
#include "game/extra_words/extra_word_data_mngr.h"

#include <algorithm>

#include "framework/storage/player_prefs_extension.h"
#include "game/player/player_data.h"

namespace Lexivo {
namespace {
// More than all levels hold, and few enough for their reward to fit an int.
constexpr int kMostProgress = 1'000'000;
}  // namespace

ExtraWordDataMngr& PlayerData::GetExtraWordDataMngr() {
  if (!extraWordDataMngr_) extraWordDataMngr_ = std::make_shared<ExtraWordDataMngr>();
  return *extraWordDataMngr_;
}

void ExtraWordDataMngr::Load() {
  words_ = PlayerPrefsExtension::GetStrings(EXTRA_WORDS);
  left5Count_ = Prefs::GetInt(EXTRA_LEFT5_COUNT, MaxLeftCount);
  extraProgress_ = std::clamp(Prefs::GetInt(EXTRA_PROGRESS), 0, kMostProgress);
  hasExtraFirst_ = Prefs::GetInt(EXTRA_FIRST) == 1;
}

bool ExtraWordDataMngr::IsWordExist(const std::string& word) const { return std::ranges::count(words_, word) > 0; }

// Duplicates are not checked here: a caller must ask IsWordExist first, or the word is listed and
// counted twice.
void ExtraWordDataMngr::AddWord(const std::string& word) {
  words_.push_back(word);
  PlayerPrefsExtension::SetStrings(EXTRA_WORDS, words_);
  AddProgress();
  if (!std::exchange(hasExtraFirst_, true)) Prefs::SetInt(EXTRA_FIRST, 1);
}

// Progress stays, so words from several levels add up to one reward.
void ExtraWordDataMngr::ClearWords() {
  words_.clear();
  PlayerPrefsExtension::SetStrings(EXTRA_WORDS, words_);
}

void ExtraWordDataMngr::SetProgress(int progress) {
  extraProgress_ = progress;
  Prefs::SetInt(EXTRA_PROGRESS, progress);
}

void ExtraWordDataMngr::SetLeft5Count(int count) {
  left5Count_ = count;
  Prefs::SetInt(EXTRA_LEFT5_COUNT, count);
}

void ExtraWordDataMngr::ClearAll() {
  for (const std::string_view key : {EXTRA_LEFT5_COUNT, EXTRA_PROGRESS, EXTRA_WORDS, EXTRA_FIRST}) Prefs::Delete(key);
  // Reloading after the deletion brings the members back to their defaults, such as two early
  // rewards.
  Load();
}

}  // namespace Lexivo
