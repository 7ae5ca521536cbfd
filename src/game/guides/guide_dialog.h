#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/dialog/dialog.h"

namespace Lexivo {

// The first level's tutorial: names the grid's words one by one, and accepts no other.
class GuideDialog : public Dialog {
 public:
  // Takes the wheel's words in place of the grid.
  bool CheckAnswer(const std::string& word);
  // " god" gives "G,O,D".
  static std::string GetChars(std::string_view word);

  Ref<Label> contextText;
  std::vector<std::string> words;  // Still to be built.

 private:
  void WhenCreated() override;

  int stepIndex_ = 1;
};

void BuildGuideDialog(Node& root);

}  // namespace Lexivo
