/*
 * Turns tagged text into a list of characters that each carry their own colour and link, so later
 * steps need not know about tags. The input is first made valid UTF-8, then read from front to
 * back: a recognised tag changes the current colour or link, and anything else is added as a
 * character under the current ones.
 */
#include "engine/text/markup.h"

#include <utf8.h>

#include <charconv>

namespace engine {
namespace {

// "#RRGGBB", "#RRGGBBAA" or "green".
std::optional<Color> ParseColor(std::string_view text) {
  if (text == "green") return Color::Hex(0x008000);
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#FF00GG" is refused for not
  // reaching the end.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // With eight digits the low byte is the alpha: "#FF000080" gives 0xFF0000 and 128 / 255, about
  // 0.5.
  return hasAlpha ? Color::Hex(value >> 8, static_cast<float>(value & 255) / 255) : Color::Hex(value);
}

// What follows "name=" in a tag, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  tag.remove_prefix(prefix.size());
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

// Serves for one text only, since Parse moves its result out.
class Parser {
 public:
  Markup Parse(std::string_view text, bool readTags) {
    markup_.characters.reserve(text.size());
    while (!text.empty()) {
      const std::size_t close = readTags && text.front() == '<' ? text.find('>') : text.npos;
      // When the tag is refused, only its '<' is taken as text and reading goes on right behind
      // it. So in "a < b <color=green>" the first '<' swallows nothing, and the real tag is still
      // found.
      if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
        continue;
      }
      auto next = text.begin();
      // The unchecked decoder needs valid UTF-8, which Markup::Parse ensures beforehand.
      Add(utf8::unchecked::next(next));
      text.remove_prefix(next - text.begin());
    }
    return std::move(markup_);
  }

 private:
  void Add(char32_t code) {
    if (code == '\t') code = ' ';
    // Carriage returns go here too, so "\r\n" becomes a single line break. Tabs must be turned
    // into spaces before this.
    if (code < ' ' && code != '\n') return;
    markup_.characters.push_back({code, colors_.empty() ? std::nullopt : std::optional(colors_.back()), link_});
  }

  // Colours nest, and closing one brings back the colour around it. Links do not: a new one
  // replaces the open one. A closing tag with nothing open returns false and so stays visible as
  // text.
  bool ApplyTag(std::string_view tag) {
    if (const auto color = ParseColor(ValueOf(tag, "color=").value_or(""))) {
      colors_.push_back(*color);
    } else if (tag == "/color" && !colors_.empty()) {
      colors_.pop_back();
    } else if (const auto id = ValueOf(tag, "link=")) {
      // Each opening tag gets its own index, even when an id repeats, so two neighbouring links
      // stay apart.
      link_ = static_cast<int>(markup_.linkIds.size());
      markup_.linkIds.emplace_back(*id);
    } else if (tag == "/link" && link_ != Markup::kNoLink) {
      link_ = Markup::kNoLink;
    } else {
      return false;
    }
    return true;
  }

  Markup markup_;
  std::vector<Color> colors_;
  int link_ = Markup::kNoLink;
};

}  // namespace

Markup Markup::Parse(std::string_view utf8, bool readTags) {
  // The repaired copy lives until this statement ends, which is enough because the markup keeps
  // copies of the code points and ids.
  return Parser().Parse(utf8::replace_invalid(utf8), readTags);
}

std::string Markup::PlainText() const {
  std::string text;
  for (const Character& character : characters) utf8::append(character.code, text);
  return text;
}

}  // namespace engine
