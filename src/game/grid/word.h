#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/layout.h"
#include "game/grid/letter_box.h"

namespace Lexivo {

// A row of cells that hides one word. Its pivot is its top left corner.
class Word : public RecyclableItem {
 public:
  static Word& Create(Node& parent, const Template<Word>& from, bool isBonus, const std::string& word);
  // Negative when `a` comes first: a missing word, then the shorter, then by the alphabet.
  static int WordLengthCompare(const Word* a, const Word* b);

  const std::string& word() const { return word_; }
  // Builds the cells, all hidden.
  void setWord(const std::string& word);
  bool isAnswered() const { return isAnswered_; }
  void setIsAnswered(bool answered);
  Vec2 anchoredPosition() const { return node().anchoredPosition(); }
  void setAnchoredPosition(Vec2 position) { node().setAnchoredPosition(position); }
  Vec3 localScale() const { return node().localScale(); }
  void setLocalScale(Vec3 scale) { node().setLocalScale(scale); }
  // The gap between cells, as a share of the word's present height.
  void setSpacing(float ratio);
  // Scales the word to this height.
  void setSize(float height);
  // In the world; kept from its first use.
  Vec3 centerPosition();

  // Shows every cell.
  void Answer();
  // The first hidden cell: the number of cells, and a zero world position, when there is none.
  int GetHintBoxIndex() const;
  Vec3 GetHintBoxPosition() const;
  void ShowHint(Vec3 start, Vec3 end, float time, float delay);
  // "1" for each shown cell and "0" for each hidden one.
  std::string GetProgress() const;
  void SetProgress(const std::optional<std::string>& progress);

  // Lifts the cells above the guides.
  void ChangeToGuideCanvas();
  void DestroyBoxes();
  void OnRecycle() override;

  Template<LetterBox> letterBoxPrefab;
  bool isBonus = false;
  Ref<RowLayout> horizontalLayout;
  std::vector<Ref<LetterBox>> letterBoxes;

 private:
  void AnswerIfAllShown();

  std::string word_;
  bool isAnswered_ = false;
  std::optional<Vec3> centerPosition_;
};

}  // namespace Lexivo
