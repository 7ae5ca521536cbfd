/*
 * Starts the engine on copies of its package whose font files have been damaged, and checks that
 * text still gets glyphs. Each case names the damaged file, which must turn up in an error line,
 * and where the glyph should then come from. The page and the place in the atlas tell these
 * sources apart.
 */
#include "engine/text/font.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/storage/files.h"
#include "engine/storage/package.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A damaged font file costs its baked glyphs, or its face, with an error line; never the text.
class DamagedFonts : public testing_support::EngineTest {
 protected:
  // Relaunches on a package whose fonts have been damaged so.
  void LaunchWith(const std::function<void(const fs::path& fonts)>& damage) {
    // Replaces the folder of the previous launch. The damage is done before Relaunch(), so the
    // engine meets it as it starts.
    package_.emplace();
    const fs::path original = Package::Default();
    fs::copy(original / "fonts", package_->path() / "fonts");
    fs::copy(original / "settings.json", package_->path());
    damage(package_->path() / "fonts");
    options.packageDir = package_->path();
    Relaunch();
  }

  static const Glyph& A(const std::string& font) { return Font::Named(font).GlyphFor('A'); }

 private:
  std::optional<testing_support::TempDir> package_;
};

void Cut(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }
void Put(const fs::path& file, std::string_view bytes) { ASSERT_TRUE(Files::Write(file, bytes)); }
// Keeps the length, and so the pixels that a sound header would lead to.
void GarbleHeader(const fs::path& file) {
  // Opening for both reading and writing keeps the rest of the file, where writing alone would
  // empty it.
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).write("\xff\xff\xff\x7f", 4);
}

TEST_F(DamagedFonts, LeaveTextInkedInTheirOwnFaceOrAnother) {
  enum Source { Baked, MadeAnew, StandIn };
  struct Case {
    const char* file;
    std::function<void(const fs::path&)> damage;
    Source source;
  };
  const Case cases[] = {
      {"atlas", [](const fs::path& fonts) { Cut(fonts / "atlas"); }, MadeAnew},
      {"atlas", [](const fs::path& fonts) { GarbleHeader(fonts / "atlas"); }, MadeAnew},
      {"Vollkorn-Bold.glyphs", [](const fs::path& fonts) { Cut(fonts / "Vollkorn-Bold.glyphs"); }, MadeAnew},
      {"Vollkorn-Bold.glyphs", [](const fs::path& fonts) { Put(fonts / "Vollkorn-Bold.glyphs", "xxxx"); }, MadeAnew},
      {"index", [](const fs::path& fonts) { Put(fonts / "index", "Vollkorn-Bold\nLato-Bold/..\n"); }, Baked},
      {"Vollkorn-Bold.ttf",
       [](const fs::path& fonts) {
         // While the baked glyphs exist they would serve, so they are removed as well. With the
         // face unreadable too, only another font is left.
         fs::remove(fonts / "Vollkorn-Bold.glyphs");
         Put(fonts / "Vollkorn-Bold.ttf", "not a font");
       },
       StandIn}};
  for (const auto& [file, damage, source] : cases) {
    LaunchWith(damage);
    const Glyph& glyph = A("Vollkorn-Bold");
    EXPECT_TRUE(glyph.hasInk()) << file;
    EXPECT_EQ(glyph.page != 0, source == MadeAnew) << file;
    EXPECT_EQ(glyph.uv == A("Lato-Bold").uv, source == StandIn) << file;
    // Damage to one font, or to the shared atlas, must not cost another font its ink.
    EXPECT_TRUE(A("Lato-Black").hasInk()) << file;
    EXPECT_NEAR(Font::Named("Vollkorn-Bold").capHeight(), 0.7, 0.1) << file;
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(file)));
  }
}

TEST_F(DamagedFonts, WithoutAnyFontFileTextIsBlankButKeepsItsRoom) {
  // The index goes with the rest, so there is no face to stand in. Glyphs lose their ink but keep
  // an advance, and the layout its width.
  LaunchWith([](const fs::path& fonts) { fs::remove_all(fonts); });
  EXPECT_FALSE(A("Lato-Bold").hasInk());
  EXPECT_GT(A("Lato-Bold").advance, 0);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("index")));
}

}  // namespace
}  // namespace engine
