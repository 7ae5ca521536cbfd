#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lexivo {

// One chapter's verse, as the verse file has it.
struct WisdomBean {
  int index = 0;
  std::string info;  // The verse; single spaces separate its words.
  std::string reference;
  std::string deficiency;  // The letters that are visible from the start.
};

struct WisdomBeans {
  std::vector<WisdomBean> beans;
};

// The verses, one for each chapter. A chapter without one gives empty texts.
class GameWisdom {
 public:
  // None when the text does not decode. Touches nothing shared, so any thread may call it.
  static std::optional<WisdomBeans> Decode(const std::string& text);
  // From the stored text; the other from its record, which is none when the text did not decode.
  void InitBible();
  void InitBible(std::optional<WisdomBeans> record);

  int GetCount() const { return static_cast<int>(wisdomBeans_.size()); }
  std::string GetBible(int sectionIndex) const;
  std::string GetReference(int sectionIndex) const;
  // The letters of a chapter's verse that the player has uncovered, in upper case.
  std::string GetDeficiency(int sectionIndex) const;

  // Whether a verse's character shows, given what GetDeficiency returned. Only ASCII letters are ever hidden.
  static bool IsVisible(char character, std::string_view deficiency);

 private:
  const WisdomBean* Find(int sectionIndex) const;

  std::vector<WisdomBean> wisdomBeans_;
};

}  // namespace Lexivo
