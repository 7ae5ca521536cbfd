#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/draw_list.h"

namespace engine {

class Bitmap;

// The borders of a sliced sprite, which keep their size while its middle stretches. In canvas units.
struct Slices {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Slices&) const = default;
};

// A handle to a picture: cheap to copy, and false when empty. A backdrop or a picture made at run time takes memory
// only as long as a handle to it exists. Main thread only.
class Sprite {
 public:
  struct Data {
    std::string name;
    Vec2 size{0};
    Slices slices;
    UvRect uv;
    std::shared_ptr<Texture> texture;
  };

  Sprite() = default;
  explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  // The package's sprite made from NAME.svg; empty when there is none.
  static Sprite Find(std::string_view name);
  // One unit to a pixel. Empty when the bytes are not a PNG or JPEG file.
  static Sprite FromEncoded(std::string name, std::string_view bytes);
  static Sprite FromBitmap(std::string name, const Bitmap& bitmap);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  // An empty handle has no name, no size and no texture.
  const std::string& name() const { return data().name; }
  Vec2 size() const { return data().size; }  // In canvas units.
  const Slices& slices() const { return data().slices; }
  const UvRect& uv() const { return data().uv; }
  const Texture* texture() const { return data().texture.get(); }

  // Has the page that the sprite lies on unpacked ahead (see engine::UnpackAhead): for a picture that is built hidden
  // and shown at a moment that must be smooth.
  void UnpackAhead() const;

 private:
  const Data& data() const { return data_ ? *data_ : kEmpty; }

  static const Data kEmpty;
  std::shared_ptr<const Data> data_;
};

}  // namespace engine
