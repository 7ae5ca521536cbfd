#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Lexivo {

// A picture stage.
struct ChallengeBean {
  int challengeIndex = 0;
  std::string answer;
  // The letter pool is the first line followed by the second.
  std::string line1;
  std::string line2;
};

struct ChallengeBeans {
  std::vector<ChallengeBean> levels;
};

// A verse stage.
struct ChallengeQuizBean {
  // The verse with the answer blanked out; empty, after an error line, when the two do not belong together.
  std::string GetUnderlineBible() const;

  int challengeIndex = 0;
  std::string reference;
  std::string answer;  // As it is written in the verse.
  std::string bible;
};

struct ChallengeQuizBeans {
  std::vector<ChallengeQuizBean> levels;
};

// The picture challenges: each is one entry of both lists. Without data every challenge counts as passed.
class GameChallenge {
 public:
  // None when the text does not decode. Touch nothing shared, so any thread may call them.
  static std::optional<ChallengeBeans> DecodePictures(const std::string& text);
  static std::optional<ChallengeQuizBeans> DecodeVerses(const std::string& text);
  // From the stored texts; the other from their records, each none when its text did not decode.
  void InitChallenge();
  void InitChallenge(std::optional<ChallengeBeans> pictures, std::optional<ChallengeQuizBeans> verses);
  int GetCount() const { return static_cast<int>(challengeBeans_.size()); }
  // Null when the player's position names no entry.
  const ChallengeBean* CurrentChallenge() const;
  const ChallengeQuizBean* CurrentChallengeQuiz() const;
  // Also true of a stored position that names no challenge.
  bool IsAllLevelPass() const { return CurrentChallenge() == nullptr; }

 private:
  std::vector<ChallengeBean> challengeBeans_;
  std::vector<ChallengeQuizBean> challengeQuizBeans_;
};

}  // namespace Lexivo
