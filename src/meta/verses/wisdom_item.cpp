/*
 * Fills one row of the verse list from its section index. setSectionIndex fetches the verse, its
 * reference and the letters that may show, then UpdateText rebuilds both labels from those three
 * fields, so a change to any of them shows only after another UpdateText.
 */
#include "meta/verses/wisdom_item.h"

#include "game/managers.h"
#include "meta/verses/game_wisdom.h"
#include "meta/verses/verse_text.h"

namespace Lexivo {
namespace {

template <class Text>
std::string Greyed(const Text& text) {
  return fmt::format("<color=#855E4233>{}</color>", text);
}

}  // namespace

WisdomItem& WisdomItem::Create(Node& parent, const Template<WisdomItem>& from, int sectionIndex) {
  WisdomItem& row = Instantiate(from, &parent);
  row.node().setName(fmt::format("{}_{}", from.name, sectionIndex + 1));
  row.setSectionIndex(sectionIndex);
  return row;
}

void WisdomItem::setSectionIndex(int sectionIndex) {
  const GameWisdom& verses = *GameManager::gameWisdom;
  const PlayerData& player = *GameManager::playerData;
  bible = verses.GetBible(sectionIndex);
  reference = verses.GetReference(sectionIndex);
  // With unlock index 4 and last complete verse 2, section 4 counts as early: its own letters
  // become the visible set, so none is greyed.
  const bool collectedEarly =
      sectionIndex == player.unlockSectionIndex() && sectionIndex - 1 != player.lastCompleteWisdom();
  deficiency = collectedEarly ? VerseText::Upper(bible) : verses.GetDeficiency(sectionIndex);
  UpdateText();
}

void WisdomItem::UpdateText() {
  Console::Info("[wisdom item] : {}", bible);
  std::string text;
  // An empty set leaves the verse plain but still greys the reference.
  bool allVisible = !deficiency.empty();
  for (char character : bible) {
    if (deficiency.empty() || character == ' ' || deficiency.find(VerseText::Upper(character)) != std::string::npos) {
      text += character;
    } else {
      text += Greyed(character);
      allVisible = false;
    }
  }
  bibleText->setText(text);
  referenceText->setText(allVisible ? reference : Greyed(reference));
}

}  // namespace Lexivo
