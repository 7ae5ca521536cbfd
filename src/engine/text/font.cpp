#include "engine/text/font.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>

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

std::string ReadFontFile(const std::string& name) {
  auto bytes = Package::Read("fonts/" + name);
  if (!bytes) throw std::runtime_error("The package has no fonts/" + name);
  return std::move(*bytes);
}

template <class Record>
std::vector<Record> TakeRecords(std::string_view& bytes, std::size_t count) {
  if (bytes.size() / sizeof(Record) < count) throw std::runtime_error("A font of the package is cut short");
  std::vector<Record> records(count);
  if (count > 0) std::memcpy(records.data(), bytes.data(), count * sizeof(Record));
  bytes.remove_prefix(count * sizeof(Record));
  return records;
}

bool LoadAtlas(std::span<std::uint8_t> pixels) {
  const auto bytes = Package::Read("fonts/atlas");
  if (!bytes || bytes->size() != pixels.size()) return false;
  std::memcpy(pixels.data(), bytes->data(), pixels.size());
  return true;
}

struct Library {
  std::vector<std::string> names;
  std::map<std::string, Font> fonts;
  std::vector<std::shared_ptr<Texture>> pages{
      Texture::MakeLazy({kAtlasSide, kAtlasSide, PixelFormat::DistanceField}, LoadAtlas)};
  ShelfPacker lastPage{0};

  void ReadNames() {
    std::istringstream index(ReadFontFile("index"));
    for (std::string name; std::getline(index, name);) names.push_back(name);
    if (names.empty()) throw std::runtime_error("The package lists no fonts");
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
  if (!known && !name.empty()) Console::Error("There is no font \"{}\"", name);
  const std::string& chosen = known ? name : library->names.front();
  return library->fonts.try_emplace(chosen, chosen).first->second;
}

const Texture& Font::Page(const Glyph& glyph) { return *library->pages[glyph.page]; }

Font::Font(std::string name) : name_(std::move(name)) {
  const std::string file = ReadFontFile(name_ + ".glyphs");
  std::string_view bytes = file;
  const FontHeader header = TakeRecords<FontHeader>(bytes, 1).front();
  capHeight_ = header.capHeight;
  for (Glyph& glyph : TakeRecords<Glyph>(bytes, header.glyphCount)) {
    glyph.page = 0;
    glyphs_.emplace(glyph.code, glyph);
  }
  kerning_ = TakeRecords<KerningPair>(bytes, header.kerningCount);
}

const Glyph& Font::GlyphFor(char32_t code) {
  if (const auto found = glyphs_.find(code); found != glyphs_.end()) return found->second;
  Glyph glyph = Make(code);
  glyph.code = code;
  return glyphs_.emplace(code, glyph).first->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
  const auto key = [](const KerningPair& pair) { return std::pair(pair.left, pair.right); };
  const auto found = std::ranges::lower_bound(kerning_, std::pair(left, right), {}, key);
  return found != kerning_.end() && key(*found) == std::pair(left, right) ? found->shift : 0;
}

Glyph Font::Make(char32_t code) {
  if (code >= kFirstFullWidth && code <= kLastFullWidth) return GlyphFor(code - kFirstFullWidth + U'!');
  const unsigned index = typeface().IndexOf(code);
  if (index != 0 || code == kMissing) return library->Store(typeface().Render(index));
  Font& fallback = Named({});
  return fallback.GlyphFor(&fallback == this ? kMissing : code);
}

Typeface& Font::typeface() {
  if (!typeface_) typeface_ = std::make_unique<Typeface>(Package::Path("fonts/" + name_ + ".ttf").value());
  return *typeface_;
}

}  // namespace engine
