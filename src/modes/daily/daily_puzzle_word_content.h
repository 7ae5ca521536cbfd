#pragma once

#include "engine/ui/label.h"
#include "game/grid/word_board.h"
#include "modes/daily/game_daily_puzzle_level.h"

namespace Lexivo {

// The daily puzzle's board. It starts empty, and a word joins it once it is found, hinted or restored.
class DailyPuzzleWordContent : public WordBoard {
 public:
  // Also restores the saved progress.
  void setLevelBean(const DailyPuzzleBean& level);
  // True when the answer is one of the level's words, found before or not.
  bool CheckAnswer(const std::string& answer);
  void HintClick();
  // Both lay the whole board out again.
  Word& AddWordToContent(const std::string& answer);
  std::vector<Word*> AddWordToContent(const std::vector<std::string>& answers);

  // Shows how many of the words are found.
  Ref<Label> countText;
  // Stands on the board until the first word joins it.
  Ref<Node> emptyNote;

 private:
  bool IsLevelWord(const std::string& text) const;
  Word* NextWordToHint();
  void WordFound(Word& word);
  void AddAnswerCount(float delay);
  void ShowCount() const;
  void Save() const;
  void Restore();

  std::vector<std::string> levelWords_;  // The shorter first.
};

}  // namespace Lexivo
