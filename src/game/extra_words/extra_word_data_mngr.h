#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lexivo {

// The extra words of the frontier level and the count towards their rewards, kept in the preferences.
class ExtraWordDataMngr {
 public:
  static constexpr std::string_view EXTRA_LEFT5_COUNT = "EXTRA_LEFT5_COUNT";
  static constexpr std::string_view EXTRA_PROGRESS = "EXTRA_PROGRESS";
  static constexpr std::string_view EXTRA_WORDS = "EXTRA_WORDS";
  static constexpr std::string_view EXTRA_FIRST = "EXTRA_FIRST";
  // A reward takes kEarlyTarget words the first MaxLeftCount times, and kTarget from then on.
  static constexpr int MaxLeftCount = 2;
  static constexpr int kEarlyTarget = 5;
  static constexpr int kTarget = 10;

  ExtraWordDataMngr() { Load(); }

  bool IsWordExist(const std::string& word) const;
  void AddWord(const std::string& word);
  const std::vector<std::string>& GetWords() const { return words_; }
  void ClearWords();

  // The words counted and not yet paid for.
  int GetProgress() const { return extraProgress_; }
  void SetProgress(int progress);
  void AddProgress() { SetProgress(extraProgress_ + 1); }
  // The number of words that the jar and its dialog show the progress against.
  int GetTarget() const { return left5Count_ <= 0 || extraProgress_ > kTarget ? kTarget : kEarlyTarget; }
  int GetLeft5Count() const { return left5Count_; }
  void SetLeft5Count(int count);
  // Whether an extra word has ever been found.
  bool hasExtraFirst() const { return hasExtraFirst_; }

  void ClearAll();

 private:
  void Load();

  std::vector<std::string> words_;
  int left5Count_ = MaxLeftCount;
  int extraProgress_ = 0;
  bool hasExtraFirst_ = false;
};

}  // namespace Lexivo
