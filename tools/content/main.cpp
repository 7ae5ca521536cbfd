// content-builder: checks the sources in content/ and turns them into what the game reads. See docs/content.md.

#include <CLI/CLI.hpp>

#include "content/challenge/challenge.h"
#include "content/common/cipher.h"
#include "content/common/files.h"
#include "content/common/inputs.h"
#include "content/common/source.h"
#include "content/generator/generate.h"
#include "content/quiz/quiz.h"
#include "content/snake/snake.h"
#include "content/words/daily.h"
#include "content/words/levels.h"
#include "content/words/verses.h"

namespace content {
namespace {

// One text asset of a bundle.
struct Document {
  // The name given on the command line. Documents that share it become entries of the same bundle
  // file.
  std::string_view bundle;
  // The name of the entry in the bundle, to which Build adds .txt.
  std::string_view asset;
  std::string_view plain_file;
  Json (*build)(const Inputs&);
};

// An asset name has to differ from the others only within its bundle, as challenge/level shows
// with its two entries.
const std::vector<Document> kDocuments = {
    // The word game.
    {"text/level", "level", "levels.json", BuildLevels},
    {"wisdom/level", "level", "verses.json", BuildVerses},
    {"daily/level", "level", "daily.json", BuildDaily},

    // The side modes.
    {"quiz/level", "level", "quiz.json", BuildQuiz},
    {"snake/level", "level", "snake.json", BuildSnake},
    {"challenge/level", "level", "challenge.json", BuildChallenges},
    {"challenge/level", "quiz", "challenge_verses.json", BuildChallengeVerses},
};

struct BuildOptions {
  std::string bundle;
  std::filesystem::path documents;
  std::filesystem::path bundle_file;
  std::string key;
};

// Goes through the whole table instead of stopping at the first match, since a bundle may have
// several documents. Each plain file is written at once, but the bundle only after the loop, when
// all its entries are ready.
void Build(const Inputs& inputs, const BuildOptions& options) {
  std::vector<BundleEntry> entries;
  for (const Document& document : kDocuments) {
    if (document.bundle != options.bundle) continue;
    const std::string text = document.build(inputs).dump();
    WriteFile(options.documents / document.plain_file, text);
    entries.push_back({fmt::format("{}.txt", document.asset), Encrypt(text, options.key)});
  }
  // A misspelt name matches no document, and is caught here before an empty bundle is written.
  Require(!entries.empty(), "there is no bundle \"{}\"", options.bundle);
  WriteBundle(options.bundle_file, entries);
}

int Run(int argc, char** argv) {
  CLI::App app("Builds Lexivo's content.");
  app.require_subcommand(1);
  std::filesystem::path sources;
  std::filesystem::path scripture_file;
  std::filesystem::path scowl;
  app.add_option("--sources", sources, "The content/ folder")->required();
  app.add_option("--scripture", scripture_file, "The output of `bible -f`")->required();
  app.add_option("--scowl", scowl, "The folder of the SCOWL word lists")->required();

  // Two subcommands share these options, which works because exactly one subcommand runs; pictures
  // fills in nothing but bundle_file.
  BuildOptions options;
  CLI::App* build = app.add_subcommand("build", "Check the sources of one bundle and write it");
  build->add_option("bundle", options.bundle, "Its name, such as text/level")->required();
  build->add_option("--documents", options.documents, "The folder for the plain documents")->required();
  build->add_option("--bundle-file", options.bundle_file, "The bundle to write")->required();
  build->add_option("--key", options.key, "The content key")->required();

  uint32_t seed = kShippedSeed;
  CLI::App* generate = app.add_subcommand("generate", "Write new levels.json and daily.json into the sources");
  // The command line comes before the environment variable, and kShippedSeed serves when neither
  // is given.
  generate->add_option("--seed", seed, "Another seed gives other puzzles")->envname("LEXIVO_LEVEL_SEED");

  std::filesystem::path figures;
  CLI::App* pictures = app.add_subcommand("pictures", "Draw the picture challenge's bundle");
  pictures->add_option("--figures", figures, "The folder of the picture package")->required();
  pictures->add_option("--bundle-file", options.bundle_file, "The bundle to write")->required();

  // Fills the variables bound above, so nothing may read them earlier. On bad arguments or --help
  // the macro returns from Run itself.
  CLI11_PARSE(app, argc, argv);
  const Scripture scripture(scripture_file);
  const Inputs inputs{sources, scripture, scowl};
  // A subcommand counts as true once it was parsed.
  if (*build) Build(inputs, options);
  if (*pictures) WriteBundle(options.bundle_file, BuildChallengePictures(inputs, figures));
  if (*generate) GeneratePuzzles(inputs, seed, sources);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace content

// Turns a standard exception from any step into one message on stderr and a failing exit code, so
// that a script calling the builder can stop.
int main(int argc, char** argv) {
  try {
    return content::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
