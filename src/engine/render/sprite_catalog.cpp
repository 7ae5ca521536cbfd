// The package's sprites, as tools/assets writes them: an index, and pages of pixels that are read when first drawn.

#include "engine/render/sprite_catalog.h"

#include <zstd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <future>
#include <limits>
#include <map>
#include <memory>

#include "engine/core/background.h"
#include "engine/core/console.h"
#include "engine/core/static.h"
#include "engine/render/pixel_strips.h"
#include "engine/render/sprite.h"
#include "engine/storage/json.h"
#include "engine/storage/package.h"

namespace engine {
namespace {

constexpr int kStripRows = 32;
// A damaged index may claim any size, and a page is read whole.
constexpr int kLargestPageSide = 8192;

struct SpriteRecord {
  std::string name;
  std::vector<float> size;    // Width and height, in canvas units.
  std::vector<float> slices;  // Left, top, right and bottom, in canvas units.
  std::vector<int> pixels;    // Left, top, width and height on the page.
  std::weak_ptr<const Sprite::Data> inUse;
};

// The levels of a page from `firstLevel` on, one after the other.
struct Unpacked {
  int firstLevel = 0;
  std::unique_ptr<std::uint8_t[]> bytes;  // Not cleared first, as it is all written over.
  bool whole = false;
};

struct PageRecord {
  std::string file;
  Texture::Shape shape;
  bool backdrop = false;
  std::vector<SpriteRecord> sprites;
  std::weak_ptr<Texture> texture;
  std::shared_ptr<Texture> atlas;   // Kept once used, which a backdrop is not.
  std::future<Unpacked> unpacking;  // Asked for ahead, until the texture is first drawn.
  bool handedOver = false;          // The texture has been drawn.
};

void ReadFields(const JsonReader& json, SpriteRecord& sprite) {
  json.Read("name", sprite.name);
  json.Read("size", sprite.size);
  json.Read("slices", sprite.slices);
  json.Read("pixels", sprite.pixels);
  sprite.size.resize(2);
  sprite.slices.resize(4);
  sprite.pixels.resize(4);
}

void ReadFields(const JsonReader& json, PageRecord& page) {
  json.Read("file", page.file);
  json.Read("width", page.shape.width);
  json.Read("height", page.shape.height);
  json.Read("levels", page.shape.levels);
  json.Read("backdrop", page.backdrop);
  json.Read("sprites", page.sprites);
  page.shape.format = page.backdrop ? PixelFormat::OpaqueColor : PixelFormat::Color;
  page.shape.texelsPerUnit = page.sprites.empty() ? 0 : std::numeric_limits<float>::max();
  for (const SpriteRecord& sprite : page.sprites) {
    for (int axis : {0, 1}) {
      const float texels = sprite.size[axis] > 0 ? sprite.pixels[2 + axis] / sprite.size[axis] : 0;
      page.shape.texelsPerUnit = std::min(page.shape.texelsPerUnit, texels);
    }
  }
}

bool IsSound(const SpriteRecord& sprite, const Texture::Shape& page) {
  const int left = sprite.pixels[0], top = sprite.pixels[1], width = sprite.pixels[2], height = sprite.pixels[3];
  const bool onPage =
      left >= 0 && top >= 0 && width >= 0 && height >= 0 && left <= page.width - width && top <= page.height - height;
  const auto isLength = [](float length) { return std::isfinite(length) && length >= 0; };
  return onPage && std::ranges::all_of(sprite.size, isLength) && std::ranges::all_of(sprite.slices, isLength);
}

// Each level must have a pixel left, and a page must fit in memory.
bool IsSound(const PageRecord& page) {
  const Texture::Shape& shape = page.shape;
  const int side = std::min(shape.width, shape.height);
  const bool fits = side >= 1 && std::max(shape.width, shape.height) <= kLargestPageSide && shape.levels >= 1 &&
                    shape.levels <= static_cast<int>(std::bit_width(static_cast<unsigned>(side)));
  return fits && !page.file.empty() &&
         std::ranges::all_of(page.sprites, [&](const SpriteRecord& sprite) { return IsSound(sprite, shape); });
}

// Unpacks a page's file piece by piece.
class PageReader {
 public:
  explicit PageReader(const std::string& file) : file_("sprites/" + file), packed_(Package::Read(file_).value_or("")) {}
  PageReader(const PageReader&) = delete;
  ~PageReader() { ZSTD_freeDStream(stream_); }

  // Passes over the next `levels` levels without unpacking them, as each is a frame of its own.
  bool Skip(int levels) {
    for (; levels > 0; --levels) {
      const std::size_t size = ZSTD_findFrameCompressedSize(packed_.data() + input_.pos, packed_.size() - input_.pos);
      if (ZSTD_isError(size)) return Fail();
      input_.pos += size;
    }
    return true;
  }

  // Fills `bytes` with what comes next; false, with an error line, when it cannot.
  bool Read(std::span<std::uint8_t> bytes) {
    ZSTD_outBuffer output{bytes.data(), bytes.size(), 0};
    while (output.pos < output.size) {
      const std::size_t before = input_.pos + output.pos;
      if (ZSTD_isError(ZSTD_decompressStream(stream_, &output, &input_)) || input_.pos + output.pos == before) {
        return Fail();
      }
    }
    return true;
  }

 private:
  bool Fail() const {
    Console::Error("The package's {} is missing or damaged", file_);
    return false;
  }

  std::string file_;
  std::string packed_;
  ZSTD_inBuffer input_{packed_.data(), packed_.size(), 0};
  ZSTD_DStream* stream_ = ZSTD_createDStream();
};

// False, with an error line, when the file ends early or is damaged.
bool UnpackInStrips(const std::string& file, const Texture::Shape& shape, int firstLevel,
                    const std::function<void(const PixelStrip&)>& use) {
  const int depth = BytesPerPixel(shape.format);
  PageReader reader(file);
  if (!reader.Skip(firstLevel)) return false;
  std::vector<std::uint8_t> bytes;
  for (int level = firstLevel; level < shape.levels; ++level) {
    const int width = shape.width >> level, height = shape.height >> level;
    for (int top = 0; top < height; top += kStripRows) {
      const int rows = std::min(kStripRows, height - top);
      bytes.resize(static_cast<std::size_t>(width) * rows * depth);
      if (!reader.Read(bytes)) return false;
      use({level, top, width, rows, bytes.data()});
    }
  }
  return true;
}

// The levels follow one another in the file as in memory, so they are unpacked in one go.
Unpacked Unpack(const std::string& file, const Texture::Shape& shape, int firstLevel) {
  std::size_t size = 0;
  for (int level = firstLevel; level < shape.levels; ++level) {
    size += static_cast<std::size_t>(shape.width >> level) * (shape.height >> level) * BytesPerPixel(shape.format);
  }
  Unpacked unpacked{firstLevel, std::make_unique_for_overwrite<std::uint8_t[]>(size)};
  PageReader reader(file);
  unpacked.whole = reader.Skip(firstLevel) && reader.Read({unpacked.bytes.get(), size});
  return unpacked;
}

void HandOver(const Unpacked& unpacked, const Texture::Shape& shape, int firstLevel,
              const std::function<void(const PixelStrip&)>& use) {
  const std::uint8_t* pixels = unpacked.bytes.get();
  for (int level = unpacked.firstLevel; level < shape.levels; ++level) {
    const int width = shape.width >> level, height = shape.height >> level;
    if (level >= firstLevel) use({level, 0, width, height, pixels});
    pixels += static_cast<std::size_t>(width) * height * BytesPerPixel(shape.format);
  }
}

Static<LevelChooser> expectedLevels;

std::shared_ptr<Texture> TextureOf(PageRecord& page) {
  if (auto texture = page.texture.lock()) return texture;
  auto texture =
      Texture::MakeLazy(page.shape, [file = page.file](auto pixels) { return PageReader(file).Read(pixels); });
  page.texture = texture;
  if (!page.backdrop) page.atlas = texture;
  page.unpacking = {};
  page.handedOver = false;
  return texture;
}

struct Catalog {
  struct Entry {
    PageRecord* page;
    SpriteRecord* sprite;
  };

  // A damaged index costs the pictures it describes, which are then drawn as nothing.
  Catalog() {
    auto index = ParseRecord<std::vector<PageRecord>>(Package::Read("sprites/index.json").value_or(""));
    if (!index) Console::Error("The package's sprites/index.json is missing or damaged");
    if (index) pages = std::move(*index);
    const auto damaged = std::erase_if(pages, [](const PageRecord& page) { return !IsSound(page); });
    if (damaged > 0) Console::Error("The package's sprites/index.json describes {} pages wrongly", damaged);
    for (PageRecord& page : pages) {
      for (SpriteRecord& sprite : page.sprites) byName[sprite.name] = {&page, &sprite};
    }
  }

  Entry Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? Entry{} : found->second;
  }

  std::vector<PageRecord> pages;
  std::map<std::string_view, Entry> byName;
};

Static<Catalog> catalog;

Sprite::Data Describe(PageRecord& page, const SpriteRecord& sprite) {
  const Vec2 pageSize(page.shape.width, page.shape.height);
  const Vec2 corner(sprite.pixels[0], sprite.pixels[1]);
  return {.name = sprite.name,
          .size = {sprite.size[0], sprite.size[1]},
          .slices = {sprite.slices[0], sprite.slices[1], sprite.slices[2], sprite.slices[3]},
          .uv = {corner / pageSize, (corner + Vec2(sprite.pixels[2], sprite.pixels[3])) / pageSize},
          .texture = TextureOf(page)};
}

Color Unpremultiplied(const std::uint8_t* pixel) {
  const float alpha = std::max<float>(pixel[3], 1);
  return {pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, pixel[3] / 255.f};
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
  const auto [page, sprite] = catalog->Find(name);
  if (!sprite) return {};
  std::shared_ptr<const Data> data = sprite->inUse.lock();
  if (!data) sprite->inUse = data = std::make_shared<const Data>(Describe(*page, *sprite));
  return Sprite(std::move(data));
}

void ExpectLevels(LevelChooser choose) { *expectedLevels = std::move(choose); }

void Sprite::UnpackAhead() const {
  if (texture()) engine::UnpackAhead(*texture());
}

void UnpackAhead(const Texture& texture) {
  const LevelChooser& choose = *expectedLevels;
  for (PageRecord& page : catalog->pages) {
    if (page.texture.lock().get() != &texture) continue;
    if (!choose || page.handedOver || page.unpacking.valid()) return;
    page.unpacking = Background::Start([file = page.file, shape = page.shape, firstLevel = choose(page.shape)] {
      Unpacked unpacked;
      Guarded([&] { unpacked = Unpack(file, shape, firstLevel); });
      return unpacked;
    });
    return;
  }
}

void ForEachStrip(const Texture& texture, int firstLevel, const std::function<void(const PixelStrip&)>& use) {
  for (PageRecord& page : catalog->pages) {
    if (page.texture.lock().get() != &texture) continue;
    page.handedOver = true;
    if (page.unpacking.valid()) {
      Unpacked unpacked = page.unpacking.get();
      // A page that failed has said so already. One unpacked too coarse, for a window since made larger, is unpacked
      // again.
      const bool fits = unpacked.whole && unpacked.firstLevel <= firstLevel;
      if (fits) HandOver(unpacked, page.shape, firstLevel, use);
      Background::Release(std::move(unpacked.bytes));
      if (fits || !unpacked.whole) return;
    }
    UnpackInStrips(page.file, page.shape, firstLevel, use);
    return;
  }
  const Texture::Shape& shape = texture.shape();
  texture.WithPixels([&](const std::uint8_t* pixels) {
    for (int level = 0; level < shape.levels; ++level) {
      const int width = shape.width >> level, height = shape.height >> level;
      if (level >= firstLevel) use({level, 0, width, height, pixels});
      pixels += static_cast<std::size_t>(width) * height * BytesPerPixel(shape.format);
    }
  });
}

std::optional<Bitmap> ReadSpritePixels(std::string_view name) {
  const Catalog::Entry entry = catalog->Find(name);
  std::optional<Bitmap> bitmap;
  if (!entry.sprite) return bitmap;
  const std::vector<int>& place = entry.sprite->pixels;
  const int left = place[0], top = place[1], width = place[2], height = place[3];
  const Texture::Shape& shape = entry.page->shape;
  if (left < 0 || top < 0 || left + width > shape.width || top + height > shape.height) return bitmap;

  TextureOf(*entry.page)->WithPixels([&](const std::uint8_t* page) {
    bitmap.emplace(width, height);
    for (int row = 0; row < height; ++row) {
      for (int x = 0; x < width; ++x) {
        bitmap->SetPixel(x, height - 1 - row, Unpremultiplied(page + ((top + row) * shape.width + left + x) * 4));
      }
    }
  });
  return bitmap;
}

}  // namespace engine
