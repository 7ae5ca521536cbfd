/*
 * Builds the node trees from which the chapter list's rows and level buttons are instantiated.
 * Each builder adds the item component, its plate, label and status marker, then stores references
 * to them in the component. Labels start empty and markers without a state, since the items'
 * setIndex fills both in.
 */
#include "game/chapters/section_item.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

// The list holds over a thousand of these, so the plate is its own face and touch area.
Image& MakePlateButton(Node& root, std::string_view sprite) {
  auto& plate = root.Add<Image>(sprite);
  plate.raycastTarget = true;
  auto& button = root.Add<Button>();
  button.face = root;
  button.pressedScale = 0.97f;
  // A locked item is a disabled button, and its look comes from lockColor alone, so disabling must
  // not fade it as well.
  button.disabledOpacity = 1;
  return plate;
}

}  // namespace

void BuildLevelItem(Node& root) {
  auto& item = root.Size(820, 132).Inactive().Add<LevelItem>();
  item.bgImage = MakePlateButton(root, "plate_ivory");
  item.lockColor = Color::Hex(0xB4BEC2);
  item.lockTitleColor = Color::Hex(0x55595A);
  item.titleText = kit::Number(root, "", {.color = kit::kInk, .align = kLeft}).Size(420, 80).At(-50, 6);

  auto& status = root.Add<LevelStatus>();
  status.solvedImage = kit::Icon(root, "star", 64).At(-324, 6);
  status.statusImage = kit::Icon(root, "lock", 80).At(324, 6);
  // The marker keeps only views of these names, so they have to be strings that outlive it.
  status.spriteUnlock = "mark_replay";
  status.spriteCurrnet = "mark_play";
  status.spriteLock = "lock";
  item.levelStatus = status;
}

void BuildSectionItem(Node& root) {
  auto& row = root.Size(940, 170).Add<SectionItem>();
  row.bgImage = MakePlateButton(root, "plate_blue");
  row.lockColor = Color::Hex(0x8C8C96);
  row.titleText = kit::Title(root, "", {.align = kLeft}).Size(480, 100).At(-160, 6);
  // The row carries the level template itself and makes its buttons from it in setIndex; the name
  // here becomes the start of theirs, as in "LevelItem_1".
  row.levelItemPrefab = {"LevelItem", BuildLevelItem};

  auto& status = root.Add<SectionStatus>();
  status.progressText = kit::Number(root, "", {.color = kit::kBrightGold, .align = kRight}).Size(190, 80).At(200, 6);
  status.statusImage = kit::Icon(root, "lock", 96).At(374, 6);
  status.spriteUnlock = "crown";
  status.spriteCurrnet = "book";
  status.spriteLock = "lock";
  row.sectionStatus = status;
}

}  // namespace Lexivo
