#pragma once

#include <string>

#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace Lexivo {

// One verse of the quotes screen, with what is still hidden of it greyed.
class WisdomItem : public Component {
 public:
  static WisdomItem& Create(Node& parent, const Template<WisdomItem>& from, int sectionIndex);

  void setSectionIndex(int sectionIndex);
  void UpdateText();

  Ref<Label> bibleText;
  Ref<Label> referenceText;
  std::string bible;
  std::string reference;
  std::string deficiency;  // The characters that show, in upper case.
};

}  // namespace Lexivo
