#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/grid/word_board.h"

namespace Lexivo {

class ExtraBottle;
class TurnTableButton;
struct LevelBean;

// The main game's answer grid: it judges words, gives hints and keeps the frontier level's progress.
class WordContent : public WordBoard {
 public:
  const LevelBean* levelBean() const { return levelItem_; }
  // Builds the grid and restores what was saved of it.
  void setLevelBean(const LevelBean* level);

  // Whether the word was accepted in some way.
  bool CheckAnswer(const std::string& answer);
  bool IsExtraWord(const std::string& answer) const;
  void AddExtraWord(const std::string& answer);
  void AddCombo();
  // Counts a found word. The last one ends the level, `delayTime` seconds later than usual.
  void AddAnswerCount(float delayTime);
  void HintClick(bool isFree = false, float delay = 0);
  void ShowHintWord(float delay);

  // The words not yet found. Those that are found are lifted above the guides.
  std::vector<std::string> GetGuideWords();
  void ChangeToGuideCanvas(const std::string& word);
  void LogEventFailCount() const;

  // These act only on the frontier level. A won grid stays saved: whoever moves the frontier clears it.
  void SaveLevelProgress() const;
  void ClearLevelProgress() const;
  void RestoreLevelProgress();

  Ref<ExtraBottle> extraObj;
  Ref<Node> extraCenter;
  Ref<TurnTableButton> turnTableButton;

 private:
  void AcceptGridWord(Word& word);
  void AcceptExtraWord(const std::string& answer);
  void RejectWord(const std::string& answer);
  void SetTurnTableFailCount(int count);

  const LevelBean* levelItem_ = nullptr;
  std::set<std::size_t> wordsLengthSet_;
  std::string lastFailWord_;
  int failCountForTurnTable_ = 0;
};

}  // namespace Lexivo
