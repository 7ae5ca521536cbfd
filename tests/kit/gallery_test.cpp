// The pieces of the kit on a few screens. The pictures are left in build/gallery/, to be looked at.
#include <filesystem>
#include <fstream>

#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/storage/package.h"
#include "kit/kit.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

// Offsets run right and up, so negative ones lead inwards from the top right corner, and the
// second round button hangs below the first.
void BuildHome(Node& root) {
  Node& screen = kit::Screen(root);
  kit::Backdrop(screen);
  kit::CoinCounter(screen).amount->setText("500");
  kit::RoundButton(screen, "menu").Anchor(kTopRight).At(-kit::kCornerInset, -kit::kCornerInset);
  kit::RoundButton(screen, "book").Anchor(kTopRight).At(-kit::kCornerInset, -254);
  kit::Logo(screen).At(0, 474);
  kit::MainButton(screen, "Play", {.width = 640, .height = 180}).At(0, -440);
  // The two lower buttons are 420 wide and centred 235 from the middle, so each starts 25 from it
  // and a gap of 50 is left between them.
  kit::Badge(kit::SecondButton(screen, "Daily Puzzle", {.width = 420, .height = 124}).At(-235, -680));
  kit::SecondButton(screen, "More Games", {.width = 420, .height = 124}).At(235, -680);
}

// The scene and the dialog are separate children of the root, as they are when a dialog opens over
// a scene.
void BuildDialog(Node& root) {
  kit::Backdrop(kit::Screen(root.Child("Canvas")));
  Node& card = kit::DialogCard(root.Child("Dialog"), {.title = "Level Complete", .height = 1000, .rays = true});
  kit::Twinkles(card, 1000, 300).At(0, 700);
  kit::Heading(card, "Chapter 3").At(0, 300);
  kit::Branches(card, 390).At(0, 280);
  // At hands back the piece itself, so its parts can still be reached in the same statement. A
  // part fill shows both the full and the empty stretch of the bar.
  kit::ProgressBar(card, 640, kit::Ground::Paper).At(-30, 160).fill->setFillAmount(0.6f);
  // The bar ends at -30 + 320 = 290 and the icon begins at 320 - 60 = 260, so the icon covers the
  // bar's right end.
  kit::Icon(card, "gift", 120).At(320, 170);
  kit::MainButton(card, "Spin the Wheel", {.width = 640, .icon = "prize_wheel"}).At(0, 0);
  kit::SecondButton(card, "Get", {.width = 640, .video = true, .price = 120}).At(0, -190);
  kit::TextButton(card, "No, thanks").At(0, -370);
  kit::CloseButton(card);
}

void BuildControls(Node& root) {
  Node& screen = kit::Screen(root);
  kit::Backdrop(screen, kit::Scenery::LamplitStudy, 0.2f);
  kit::Title(screen, "Bible Quiz 3 of 5").At(0, 856);
  kit::ProgressBar(screen, 940).At(0, 740).fill->setFillAmount(0.65f);
  Node& card = kit::Card(screen, 940, 820).At(0, 270);
  kit::Verse(card, "What did the dove carry in her mouth when she came back to Noah?").At(0, 240);
  kit::TextBox(card, "Tell us what you think").Size(740, 180).At(0, 10);
  kit::Body(card, "Music", {.align = kLeft}).At(0, -170);
  // One switch is on and the next is left as it is made, so that the two can be compared in the
  // picture.
  kit::Switch(card).At(280, -170)->setIsOn(true);
  kit::Body(card, "Sound", {.align = kLeft}).At(0, -290);
  kit::Switch(card).At(280, -290);
  kit::PillButton(screen, kit::Tone::Ivory, "Home", {.width = 440, .height = 124, .icon = "home"}).At(-240, -270);
  kit::PillButton(screen, kit::Tone::Red, "Delete", {.width = 440, .height = 124, .icon = "trash"}).At(240, -270);
  // No width is given here, and the caption is long on purpose: the test measures whether the
  // label still fits its frame.
  kit::PillButton(screen, kit::Tone::Gold, "A caption that is too long", {.height = 124}).At(-180, -440);
  kit::MainButton(screen, "Off", {.width = 320, .height = 124}).At(300, -440)->setInteractable(false);
  kit::Glow(screen).At(-340, -700);
  kit::RoundButton(screen, "bulb", {.price = 120}).At(-340, -700);
  kit::PictureButton(screen, "coins").At(0, -700);
  // The burst starts by itself when the page becomes active, so the picture can catch it without a
  // call from the test.
  kit::SparkleBurst(screen).At(0, -700)->playWhenActivated = true;
  kit::Picture(screen, "hand").At(320, -720);
}

void BuildList(Node& root) {
  Node& screen = kit::Screen(root);
  kit::Backdrop(screen, kit::Scenery::MorningFields);
  kit::Ribbon(screen, "Chapters", 760).Anchor(kTop).At(0, -130);
  auto list = kit::ScrollList(screen).Stretch(40, 260, 40, 60);
  // Chapter 1 has a star on an ivory plate, chapter 2 a star on the green plate with cream text,
  // and chapters 3 to 12 a lock. The rows get a size but no position, which is left to the list.
  for (int chapter = 1; chapter <= 12; ++chapter) {
    auto row = kit::PictureButton(list.content, chapter == 2 ? "plate_green" : "plate_ivory").Size(900, 170);
    kit::Heading(*row->face, "Chapter " + std::to_string(chapter),
                 {.size = 60, .color = chapter == 2 ? kit::kCream : kit::kInk, .align = kLeft})
        .At(-20, 8);
    kit::Icon(*row->face, chapter < 3 ? "star" : "lock", 96).At(350, 8);
  }
}

class Gallery : public testing_support::EngineTest {
 protected:
  static void SavePicture(const std::string& name) {
    // The folder lies beside the package folder, wherever the build has put that.
    const auto folder = std::filesystem::path(Package::Root()).parent_path() / "gallery";
    std::filesystem::create_directories(folder);
    // Binary mode keeps the PNG bytes unchanged. The stream is a temporary, so the file is closed
    // when the statement ends.
    std::ofstream(folder / (name + ".png"), std::ios::binary) << Renderer::CaptureScreen().EncodePng();
  }
};

TEST_F(Gallery, EveryPieceFindsItsArtAndKeepsItsTextInItsFrame) {
  // The name serves both as the page's root node and as the picture's file name, so it must differ
  // from page to page.
  const std::pair<std::string, Builder> pages[] = {
      {"home", BuildHome}, {"dialog", BuildDialog}, {"controls", BuildControls}, {"list", BuildList}};
  for (const auto& [name, build] : pages) {
    Node& page = Build(name, build);
    // Gives layout and opening movements some time before the picture is taken and the labels are
    // measured.
    Wait(0.3);
    SavePicture(name);
    for (const Label* label : page.GetAllInChildren<Label>()) {
      // Half a unit is allowed for rounding: a frame 300 wide accepts text up to 300.5.
      EXPECT_LE(label->layout().extent.x, label->node().size().x + 0.5f) << label->text();
      EXPECT_LE(label->layout().extent.y, label->node().size().y + 0.5f) << label->text();
    }
    // The page has to be gone before the next one is built, or it would show in that picture too.
    page.Destroy();
    Frames();
  }
}

}  // namespace
