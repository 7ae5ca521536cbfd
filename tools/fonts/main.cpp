// Bakes the common glyphs of fonts into the files that engine/text/font_format.h describes.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

#include "engine/text/typeface.h"
#include "fonts/shaper.h"

namespace fonts {
namespace {

using namespace engine;
namespace fs = std::filesystem;

struct BakedFont {
  fs::path file;
  float capHeight = 0;
  std::vector<GlyphField> fields;
  std::vector<KerningPair> kerning;
};

// In ascending order.
std::u32string CommonCharacters() {
  std::u32string codes;
  for (char32_t code = ' '; code <= '~'; ++code) codes += code;
  return codes + U"·×–—‘’“”•…";
}

// Shaper picks the glyph for each character and Typeface draws it. Every ordered pair is then
// asked for its kerning: 105 characters make 11025 pairs. As the codes ascend, the glyphs come out
// sorted by code and the pairs by left and then right character.
BakedFont Bake(const fs::path& file) {
  Typeface typeface(file);
  Shaper shaper(file);
  BakedFont font{file, shaper.CapHeight()};
  const std::u32string codes = CommonCharacters();
  for (const char32_t code : codes) {
    font.fields.push_back(typeface.Render(shaper.GlyphIndex(code)));
    // Render is given only a glyph index, so the character is noted here.
    font.fields.back().glyph.code = code;
    for (const char32_t next : codes) {
      // Pairs without a shift are left out to keep the table short.
      if (const float shift = shaper.Kerning(code, next); shift != 0) font.kerning.push_back({code, next, shift});
    }
  }
  return font;
}

// The second level of the atlas: each pixel the mean of four, which keeps what a field's values mean.
std::string HalfLevel(const std::string& level, int height) {
  constexpr int kWidth = kAtlasSide / 2;
  std::string half(std::size_t{kWidth} * (height / 2), '\0');
  for (int y = 0; y < height / 2; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto at = [&](int dx, int dy) {
        // A plain char may be signed and would turn a pixel of 200 into -56, which spoils the
        // mean.
        return static_cast<unsigned char>(level[std::size_t{kAtlasSide} * (2 * y + dy) + 2 * x + dx]);
      };
      // Adding 2 before the division rounds to the nearest: 10, 10, 11 and 11 sum to 42 and give
      // 11, not 10.
      half[std::size_t{kWidth} * y + x] = static_cast<char>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
    }
  }
  return half;
}

// Also tells each glyph where it lies. The atlas is cut to the rows that its glyphs take.
std::string PackAtlas(std::vector<BakedFont>& fonts) {
  // These point into the fonts' own vectors, which must not grow while the pointers are in use.
  std::vector<GlyphField*> fields;
  for (BakedFont& font : fonts) {
    for (GlyphField& field : font.fields) fields.push_back(&field);
  }
  // Tall glyphs go first, so that those of like height lie side by side. The stable sort keeps
  // equal heights in the order of the fonts, so the same input gives the same atlas.
  std::ranges::stable_sort(fields, std::greater(), &GlyphField::height);

  std::string level(std::size_t{kAtlasSide} * kAtlasSide, '\0');
  ShelfPacker packer(kAtlasSide);
  std::vector<ShelfPacker::Spot> spots;
  for (GlyphField* field : fields) {
    const auto spot = packer.Place(field->width, field->height);
    if (!spot) throw std::runtime_error("The glyphs do not fit the atlas");
    spots.push_back(*spot);
    for (int row = 0; row < field->height; ++row) {
      std::copy_n(field->pixels.begin() + row * field->width, field->width,
                  level.begin() + (spot->top + row) * kAtlasSide + spot->left);
    }
  }
  // The height is made even, because HalfLevel joins rows in twos, and at least 2, so that the
  // half level has a row: 301 used rows become 302 and then 151.
  const AtlasHeader header{static_cast<std::uint32_t>(std::max(2, packer.usedHeight() + packer.usedHeight() % 2))};
  const int height = static_cast<int>(header.height);
  // Waits until all glyphs are placed, since the uv depends on the final height. Spot i belongs to
  // field i.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    fields[i]->glyph.uv = packer.Uv(spots[i], fields[i]->width, fields[i]->height, height);
  }
  // Rows lie one after another, so cutting the end drops only rows below the last glyph.
  level.resize(std::size_t{kAtlasSide} * height);
  return std::string(reinterpret_cast<const char*>(&header), sizeof header) + level + HalfLevel(level, height);
}

// Writes the records as they lie in memory, so a change to one of these structs changes the file
// format. The header comes first with the counts, which tell a reader where the glyphs end and the
// pairs begin.
std::string GlyphTable(const BakedFont& font) {
  std::string bytes;
  const auto append = [&](const auto& record) { bytes.append(reinterpret_cast<const char*>(&record), sizeof record); };
  append(FontHeader{font.capHeight, static_cast<std::uint32_t>(font.fields.size()),
                    static_cast<std::uint32_t>(font.kerning.size())});
  for (const GlyphField& field : font.fields) append(field.glyph);
  for (const KerningPair& pair : font.kerning) append(pair);
  return bytes;
}

void Write(const fs::path& path, const std::string& bytes) {
  // The flush makes a failed write show in this test, as a failed opening does.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("Cannot write " + path.string());
  }
}

void BakeAll(const fs::path& folder, const std::vector<fs::path>& files) {
  std::vector<std::future<BakedFont>> jobs;
  for (const fs::path& file : files) jobs.push_back(std::async(std::launch::async, Bake, file));
  std::vector<BakedFont> fonts;
  // Collected in the order of the files, whichever finishes first, so the output does not depend
  // on timing. get also rethrows what Bake threw in its thread.
  for (auto& job : jobs) fonts.push_back(job.get());

  fs::create_directories(folder);
  // Must come before the glyph tables, because PackAtlas fills in the uv that they store.
  Write(folder / "atlas", PackAtlas(fonts));
  std::string index;
  for (const BakedFont& font : fonts) {
    // The outputs are named after the file without its folder and extension, so no two fonts may
    // share that name.
    const std::string name = font.file.stem();
    Write(folder / (name + ".glyphs"), GlyphTable(font));
    fs::copy_file(font.file, folder / (name + ".ttf"), fs::copy_options::overwrite_existing);
    index += name + "\n";
  }
  // Comes last, so that an error above leaves the index unwritten.
  Write(folder / "index", index);
}

}  // namespace
}  // namespace fonts

int main(int argc, char** argv) {
  try {
    if (argc < 3) throw std::runtime_error("Usage: font-baker OUTPUT_FOLDER FONT_FILE...");
    fonts::BakeAll(argv[1], {argv + 2, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "font-baker: " << error.what() << '\n';
    return 1;
  }
}
