/*
 * Turns the command line into launch and window options, starts the game and runs it in a window.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/launch.h"
#include "engine/app/heap.h"
#include "engine/app/window.h"
#include "engine/storage/data_folder.h"

int main(int argc, char** argv) {
  engine::Heap::UseOneArena();
  engine::LaunchOptions options;
  engine::WindowOptions window{.title = "Lexivo"};

  CLI::App command("Lexivo, a word-connect puzzle game with verses from the Bible.", "lexivo");
  command.set_version_flag("--version", "Lexivo " + Lexivo::Version());
  command.add_option("--data-dir", options.dataDir, "Where progress is kept (default: $XDG_DATA_HOME/lexivo)");
  command.add_option("--settings", options.settingsFile, "A JSON file that overrides the shipped settings");
  command.add_option("--frames", window.frames, "Exit after this many frames")->check(CLI::PositiveNumber);
  command.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return std::string("lexivo: ") + error.what() + "\n"; });
  // The macro returns from main on --version, --help or a bad argument, so none of these opens any
  // storage.
  CLI11_PARSE(command, argc, argv);

  try {
    // With an empty dataDir the engine would skip opening the data folder and the prefs.
    if (options.dataDir.empty()) options.dataDir = engine::DataFolder::Default();
    // Declared inside the try, so the application is shut down before an error from the window is
    // printed.
    const auto application = Lexivo::Launch(options);
    engine::RunInWindow(*application, window);
  } catch (const std::exception& error) {
    std::cerr << "lexivo: " << error.what() << "\n";
    return 1;
  }
}
