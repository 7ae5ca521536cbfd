#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

// A text with its tags read; see TextStyle::richText. Whatever is not a well-formed tag stays as it stands.
struct Markup {
  static constexpr int kNoLink = -1;

  struct Character {
    char32_t code = 0;
    std::optional<Color> color;
    int link = kNoLink;  // An index of linkIds.
  };

  static Markup Parse(std::string_view utf8, bool readTags);
  std::string PlainText() const;

  std::vector<Character> characters;
  std::vector<std::string> linkIds;
};

}  // namespace engine
