#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "framework/pool/recyclable_item.h"

namespace Lexivo {

// One cell of the verse that is being revealed. A hidden letter shows faintly until the real one flies in.
class WisdomTextItem : public RecyclableItem {
 public:
  // From the scene's pool.
  static WisdomTextItem& Create(Node& parent, const Template<WisdomTextItem>& from, char c, bool show);

  char letter() const { return letter_; }
  void setLetter(char letter);
  // Whether the cell was visible from the start; a reveal does not change it.
  bool show() const { return show_; }
  void setShow(bool show);
  // From the start of a reveal until the cell is put away.
  bool playing() const { return playing_; }

  // Flies the letter in from a world point. Without `force`, only once, and only into a hidden cell.
  void Show(Vec3 startPosition, bool force);
  void OnRecycle() override { sequence_.Kill(); }

  Ref<Label> text;
  Ref<Label> hideText;
  Ref<Node> effect;  // Shines behind the letter in flight.
  Ref<Node> slot;    // The ground of a cell that holds a letter.
  float fontSizeToHeight = 1;

 private:
  void WhenResized() override;
  void WhenDeactivated() override { playing_ = false; }
  void PutLetterInPlace(float scale);

  char letter_ = ' ';
  bool show_ = false;
  bool playing_ = false;
  Tween sequence_;
};

}  // namespace Lexivo
