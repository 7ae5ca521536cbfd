#include "engine/text/font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/console.h"
#include "engine/core/static.h"
#include "engine/render/texture.h"
#include "engine/storage/package.h"

namespace engine {
namespace {

constexpr int kExtraPageSide = 1024;
// The full-width forms of East Asian texts mirror ASCII, which stands in for them.
constexpr char32_t kFirstFullWidth = U'！', kLastFullWidth = U'～';
// No text holds it, so the mark for missing glyphs is kept under it.
constexpr char32_t kMissing = 0x110000;

// A cap height for a font whose measures are lost, near that of the shipped faces.
constexpr float kUsualCapHeight = 0.7f;
// A face that cannot be read still takes room, so that layouts keep their shape without its ink.
constexpr float kBlankAdvance = 0.5f;
// Beyond these a measure is damage: no glyph reaches further than a few ems from its pen.
constexpr float kFarthest = 8;

std::optional<std::string> ReadFontFile(const std::string& name) {
  auto bytes = Package::Read("fonts/" + name);
  if (!bytes) Console::Error("The package has no fonts/{}", name);
  return bytes;
}

bool IsNear(float value) { return std::isfinite(value) && std::abs(value) <= kFarthest; }
bool IsNear(const Rect& box) {
  return IsNear(box.min.x) && IsNear(box.min.y) && IsNear(box.max.x) && IsNear(box.max.y);
}
bool IsOnPage(const Rect& uv) {
  return uv.min.x >= 0 && uv.min.y >= 0 && uv.max.x <= 1 && uv.max.y <= 1 && uv.min.x <= uv.max.x &&
         uv.min.y <= uv.max.y;
}

bool IsSound(const FontHeader& header) { return IsNear(header.capHeight) && header.capHeight > 0; }
bool IsSound(const Glyph& glyph) {
  return glyph.code <= 0x10FFFF && IsNear(glyph.advance) && IsNear(glyph.quad) && IsOnPage(glyph.uv);
}
bool IsSound(const KerningPair& pair) { return IsNear(pair.shift); }

// None when the bytes run out or a record is damaged.
template <class Record>
std::optional<std::vector<Record>> TakeRecords(std::string_view& bytes, std::size_t count) {
  if (bytes.size() / sizeof(Record) < count) return std::nullopt;
  std::vector<Record> records(count);
  if (count > 0) std::memcpy(records.data(), bytes.data(), count * sizeof(Record));
  bytes.remove_prefix(count * sizeof(Record));
  if (!std::ranges::all_of(records, [](const Record& record) { return IsSound(record); })) return std::nullopt;
  return records;
}

// The names of the fonts whose files are there, whole or not, in order.
std::vector<std::string> FacesInFolder() {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Package::Root() + "/fonts", error)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() == ".ttf" || file.extension() == ".glyphs") names.insert(file.stem().string());
  }
  return {names.begin(), names.end()};
}

std::pair<char32_t, char32_t> PairOf(const KerningPair& pair) { return {pair.left, pair.right}; }

// The height of the package's atlas, or none when it is missing, damaged or cut short.
std::optional<int> AtlasHeight() {
  const std::optional<std::string> path = Package::Path("fonts/atlas");
  AtlasHeader header;
  std::ifstream file;
  if (path) file.open(*path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  const int height = static_cast<int>(std::min<std::uint32_t>(header.height, kAtlasSide + 1));
  std::error_code error;
  const bool sound = height >= 2 && height <= kAtlasSide && height % 2 == 0 &&
                     std::filesystem::file_size(*path, error) == sizeof header + AtlasPixels(height);
  return sound ? std::optional(height) : std::nullopt;
}

// Straight from the file, after its header.
bool LoadAtlas(std::span<std::uint8_t> pixels) {
  const std::optional<std::string> path = Package::Path("fonts/atlas");
  std::ifstream file;
  if (path) file.open(*path, std::ios::binary);
  file.seekg(sizeof(AtlasHeader));
  return file.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size())) &&
         file.peek() == std::ifstream::traits_type::eof();
}

// Without a sound atlas none of its glyphs are used, so its texture is never drawn.
std::shared_ptr<Texture> AtlasTexture(std::optional<int> height) {
  return Texture::MakeLazy(
      {kAtlasSide, height.value_or(2), PixelFormat::DistanceField, height ? kAtlasLevels : 1, kAtlasTexelsPerUnit},
      LoadAtlas);
}

struct Library {
  std::vector<std::string> names;
  std::set<std::string> unknownNames;
  std::map<std::string, Font> fonts;
  // Without it the baked glyphs would draw blank, so they are made anew from the font files.
  std::optional<int> atlasHeight = AtlasHeight();
  bool atlasIsWhole = atlasHeight.has_value();
  std::vector<std::shared_ptr<Texture>> pages{AtlasTexture(atlasHeight)};
  ShelfPacker lastPage{0};

  // The index gives the default first, but a damaged one loses no face that the folder holds. An empty name stands
  // for a face without files when there is none.
  void ReadNames() {
    const std::vector<std::string> faces = FacesInFolder();
    const auto isFace = [&](const std::string& name) { return std::ranges::find(faces, name) != faces.end(); };
    std::istringstream index(ReadFontFile("index").value_or(""));
    for (std::string name; std::getline(index, name);) {
      if (isFace(name))
        names.push_back(name);
      else
        Console::Error("The package's fonts/index names \"{}\", which it lacks", name);
    }
    for (const std::string& face : faces) {
      if (std::ranges::find(names, face) == names.end()) names.push_back(face);
    }
    if (names.empty()) names.emplace_back();
    if (!atlasIsWhole) Console::Error("The package's fonts/atlas is missing or cut short, so glyphs are made anew");
  }

  Glyph Store(GlyphField field) {
    if (!field.glyph.hasInk()) return field.glyph;
    auto spot = lastPage.Place(field.width, field.height);
    if (!spot) {
      pages.push_back(Texture::Make({kExtraPageSide, kExtraPageSide, PixelFormat::DistanceField}));
      lastPage = ShelfPacker(kExtraPageSide);
      spot = lastPage.Place(field.width, field.height).value();
    }
    pages.back()->Write(spot->left, spot->top, field.width, field.height, field.pixels);
    field.glyph.uv = lastPage.Uv(*spot, field.width, field.height);
    field.glyph.page = static_cast<std::uint32_t>(pages.size() - 1);
    return field.glyph;
  }
};
Static<Library> library;

}  // namespace

Font& Font::Named(const std::string& name) {
  if (library->names.empty()) library->ReadNames();
  const bool known = std::ranges::find(library->names, name) != library->names.end();
  if (!known && !name.empty() && library->unknownNames.insert(name).second) {
    Console::Error("There is no font \"{}\"", name);
  }
  const std::string& chosen = known ? name : library->names.front();
  return library->fonts.try_emplace(chosen, chosen).first->second;
}

const Texture& Font::Page(const Glyph& glyph) { return *library->pages[glyph.page]; }

Font::Font(std::string name) : name_(std::move(name)), capHeight_(kUsualCapHeight) {
  hasNoFace_ = name_.empty();
  if (hasNoFace_) return;
  const std::optional<std::string> baked = ReadFontFile(name_ + ".glyphs");
  if (baked && !ReadBaked(*baked)) Console::Error("The package's fonts/{}.glyphs is damaged", name_);
}

bool Font::ReadBaked(std::string_view bytes) {
  const auto header = TakeRecords<FontHeader>(bytes, 1);
  if (!header) return false;
  const auto glyphs = TakeRecords<Glyph>(bytes, header->front().glyphCount);
  auto kerning = glyphs ? TakeRecords<KerningPair>(bytes, header->front().kerningCount) : std::nullopt;
  if (!kerning || !std::ranges::is_sorted(*kerning, {}, PairOf)) return false;
  capHeight_ = header->front().capHeight;
  for (Glyph glyph : *glyphs) {
    glyph.page = 0;
    if (library->atlasIsWhole) glyphs_.emplace(glyph.code, glyph);
  }
  kerning_ = std::move(*kerning);
  return true;
}

const Glyph& Font::GlyphFor(char32_t code) {
  if (const auto found = glyphs_.find(code); found != glyphs_.end()) return found->second;
  Glyph glyph = Make(code);
  glyph.code = code;
  return glyphs_.emplace(code, glyph).first->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
  const auto found = std::ranges::lower_bound(kerning_, std::pair(left, right), {}, PairOf);
  return found != kerning_.end() && PairOf(*found) == std::pair(left, right) ? found->shift : 0;
}

Glyph Font::Make(char32_t code) {
  if (code >= kFirstFullWidth && code <= kLastFullWidth) return GlyphFor(code - kFirstFullWidth + U'!');
  Typeface* face = typeface();
  const unsigned index = face ? face->IndexOf(code) : 0;
  if (face && (index != 0 || code == kMissing)) return library->Store(face->Render(index));
  Font& fallback = Named({});
  if (&fallback != this) return fallback.GlyphFor(code);
  return code == kMissing ? Glyph{.advance = kBlankAdvance} : GlyphFor(kMissing);
}

Typeface* Font::typeface() {
  if (typeface_ || hasNoFace_) return typeface_.get();
  try {
    typeface_ = std::make_unique<Typeface>(Package::Path("fonts/" + name_ + ".ttf").value());
  } catch (const std::exception& error) {
    Console::Error("{}, so another face stands in for it", error.what());
    hasNoFace_ = true;
  }
  return typeface_.get();
}

}  // namespace engine
