#pragma once

#include "modes/challenge/puzzle/challenge_operation.h"

namespace Lexivo {

class ChallengeGuideDialog;

// The verse stage: the word that is missing from a verse. It is built when its node becomes active.
class QuizOperaton : public ChallengeOperation {
 public:
  Ref<Label> bibleText;
  Ref<Label> referenceText;
  Ref<Node> quizPanelObject;

 private:
  void WhenActivated() override { Init(); }
  void InitData() override;
  void ShowGuide() override;
  void OnComplete() override;
};

// The picture stage: the word that the pictures suggest. Once solved, it slides away for the verse stage.
class PicOperation : public ChallengeOperation {
 public:
  Ref<Node> closeObject;
  Ref<Node> imagePanelObject;
  Ref<Node> picTopTransform;
  Ref<Node> quizTopTransform;
  Ref<QuizOperaton> quizOperation;

 private:
  void WhenCreated() override;
  void InitData() override;
  void ShowGuide() override;
  bool GuideDealBlockClick(ChallengeLetterBlock& block) override;
  bool GuideDealBoxClick(ChallengeLetterBox& box) override;
  void OnComplete() override;

  void HighlightGuideStep();
  void AdvanceGuide();
  void LowerHighlights();
  void MarkAnswerTiles();

  Ref<ChallengeGuideDialog> challengeGuideDialog_;  // While the tutorial runs.
};

}  // namespace Lexivo
