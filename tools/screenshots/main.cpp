// Writes a screenshot of every scene and every dialog, on each shape of screen that the game is made for.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "driver/driver.h"
#include "game/managers.h"
#include "modes/daily/daily_dialog.h"

namespace Lexivo {
namespace {

namespace fs = std::filesystem;

struct Shape {
  const char* name;
  Vec2 size;
};
constexpr Shape kShapes[] = {{"3x4", {1200, 1600}}, {"9x16", {1080, 1920}}, {"9x21", {900, 2100}}};
constexpr const char* kScenes[] = {"Home", "Level", "Game", "Crossy", "Challenge", "Quiz", "Snake"};

// A late chapter has full grids, the banner and every side mode.
const Prefs::Values kVeteran = {{"IS_CCPA_ACCEPTED", 1},
                                {"UNLOCK_SECTION_INDEX", 60},
                                {"UNLOCK_LEVEL_INDEX", 8},
                                {"CURRENT_CHALLENGE_INDEX", 5},
                                {"DAILY_LEVEL_BOX_PROGRESS", "ICE:111,TIE:100,CITE:1111"},
                                {"LAST_DAILY_TIME", "2026-03-05 09:00:00"},
                                {"LAST_LOGIN_NET_TIME", "2026-03-05 09:00:00"}};

std::string SceneUnder(const std::string& dialog) {
  for (const char* mode : {"Challenge", "Quiz", "Snake"}) {
    if (dialog.starts_with(mode)) return mode;
  }
  return dialog.starts_with("Home") || dialog == "DailyDialog" || dialog == "ModleDialog" ? "Home" : "Game";
}

// Brings a fresh launch to the screen of that name.
void Reach(Driver& driver, const std::string& name) {
  if (name == "Loading") return driver.Wait(0.4);
  driver.Wait(4);
  // A first launch comes to these two by itself.
  if (name == "UserAgreementDialog") return;
  if (name == "GuideDialog") return driver.Wait(2.5);

  const bool isDialog = name.ends_with("Dialog");
  GameManager::gameScene->LoadScene(isDialog ? SceneUnder(name) : name);
  driver.Wait(4);
  if (!isDialog) return;
  if (auto* calendar = dynamic_cast<DailyDialog*>(GameManager::gameDialog->Open(name))) calendar->DoWait();
  driver.Wait(1.6);
}

Prefs::Values SaveFor(const std::string& name) {
  if (name == "UserAgreementDialog") return {};
  if (name == "GuideDialog") return {{"IS_CCPA_ACCEPTED", 1}};
  return kVeteran;
}

std::vector<std::string> AllScreens(const fs::path& scratch) {
  std::vector<std::string> names{"Loading"};
  names.insert(names.end(), std::begin(kScenes), std::end(kScenes));
  const Driver driver({.dataDir = scratch});
  for (const auto& dialog : Templates::LoadAll("Prefabs/Dialog")) names.push_back(dialog.name);
  return names;
}

// False when the game wrote an error line on the way.
bool Shoot(const std::string& name, const Shape& shape, const fs::path& folder, const fs::path& scratch) {
  fs::remove_all(scratch);
  Driver driver({.dataDir = scratch, .size = shape.size, .prefs = SaveFor(name)});
  Reach(driver, name);
  driver.Shot(folder / fmt::format("{}-{}.png", name, shape.name));
  const auto errors = driver.TakeErrors();
  for (const std::string& error : errors) std::cerr << name << ": " << error << "\n";
  return errors.empty();
}

bool ShootAll(const fs::path& folder, std::vector<std::string> names) {
  const fs::path scratch = folder / ".lexivo-scratch";
  if (names.empty()) names = AllScreens(scratch);
  bool clean = true;
  for (const std::string& name : names) {
    for (const Shape& shape : kShapes) clean &= Shoot(name, shape, folder, scratch);
  }
  fs::remove_all(scratch);
  return clean;
}

}  // namespace
}  // namespace Lexivo

int main(int argc, char** argv) {
  std::string folder;
  std::vector<std::string> names;
  CLI::App command("Writes a screenshot of every scene and dialog at 3:4, 9:16 and 9:21.");
  command.add_option("folder", folder, "Where the pictures go")->required();
  command.add_option("names", names, "Only these scenes and dialogs");
  CLI11_PARSE(command, argc, argv);
  try {
    return Lexivo::ShootAll(folder, names) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "lexivo-screenshots: " << error.what() << "\n";
    return 1;
  }
}
