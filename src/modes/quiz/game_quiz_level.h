#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Lexivo::Quiz {

struct QuizQABean {
  std::string question;
  std::vector<std::string> answers;
  std::string correct;  // "A" for the first answer, "B" for the second, and so on.
};

// One round.
struct QuizLevelBean {
  int index = 0;
  std::vector<QuizQABean> qaBeans;
};

struct QuizLevels {
  std::vector<QuizLevelBean> levels;
};

// The quiz's rounds. Without data every round counts as passed.
class GameQuizLevel {
 public:
  // None when the text does not decode. Touches nothing shared, so any thread may call it.
  static std::optional<QuizLevels> Decode(const std::string& text);
  // From the stored text; the other from its record, which is none when the text did not decode.
  void InitQuiz();
  void InitQuiz(std::optional<QuizLevels> record);
  int GetCount() const { return static_cast<int>(levelInfos_.size()); }
  // Null when every round is passed.
  const QuizLevelBean* CurrentLevel() const;
  // Also true of a stored position that names no round.
  bool IsAllLevelPass() const { return !CurrentLevel(); }

 private:
  std::vector<QuizLevelBean> levelInfos_;
};

}  // namespace Lexivo::Quiz
