/*
 * Composes pictures as SVG text by nesting whole SVG files inside one another. Strip gives each
 * description a square, Picture fills it with a backdrop and figures, and Figure finds a figure's
 * file in the map that the constructor reads from the index. Later elements paint over earlier
 * ones, so the order of appending is the order of depth.
 */
#include "content/challenge/composer.h"

#include "content/common/files.h"
#include "content/common/source.h"
#include "content/common/text.h"

namespace content {
namespace {

constexpr int kSide = 480;  // Pixels, and the units of everything below.
constexpr int kGroundLine = 412;
constexpr char kCornerMark = '^';
// On the root of a backdrop whose figures stand; on the others they float in the middle.
constexpr std::string_view kGroundAttribute = "data-ground";

struct Slot {
  int centre_x;
  int size;
  int drop = 0;  // How far it is below the others, as if nearer.
};

// By the number of figures.
const std::vector<std::vector<Slot>> kArrangements = {
    {{240, 300}},
    {{152, 240}, {358, 190, 18}},
    {{240, 230, -20}, {92, 150, 26}, {388, 150, 26}},
};
// A lone figure otherwise spans 90 to 390 across. Here it spans 70 to 340, which barely reaches
// the corner figure that begins at 318.
constexpr Slot kLoneUnderCorner = {205, 270};
constexpr Slot kCorner = {385, 135};
constexpr int kCornerTop = 24;

// Drops what precedes the root, such as an XML declaration, which may not stand inside a document.
// The root must not have x, y, width or height of its own, as XML forbids giving an attribute
// twice.
std::string Placed(const std::string& svg, int left, int top, int size) {
  const std::string_view root = "<svg";
  const size_t start = svg.find(root);
  Require(start != std::string::npos, "a picture's file is not SVG");
  return fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}"{})", left, top, size, size,
                     svg.substr(start + root.size()));
}

// The shadow comes first so that the figure covers it. For {358, 190, 18} the foot is at 430, the
// shadow's centre at 423 and the figure's top at 240.
std::string Standing(const std::string& svg, const Slot& slot) {
  const int foot = kGroundLine + slot.drop;
  return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" opacity=".14"/>)", slot.centre_x,
                     foot - slot.size / 25, slot.size * 2 / 5, slot.size / 16) +
         Placed(svg, slot.centre_x - slot.size / 2, foot - slot.size, slot.size);
}

std::string Floating(const std::string& svg, const Slot& slot) {
  return Placed(svg, slot.centre_x - slot.size / 2, (kSide - slot.size) / 2 + 3 * slot.drop, slot.size);
}

}  // namespace

Composer::Composer(std::filesystem::path backdrops, const std::filesystem::path& figures)
    : backdrops_(std::move(backdrops)) {
  WithSource(figures / "config/index.json", [&](const Json& index) {
    for (const auto& [name, entry] : index.items()) {
      figure_files_[name] = figures / "assets/svg" / (Upper(entry.at("unicode").get<std::string>()) + ".svg");
    }
  });
}

std::string Composer::Strip(const std::vector<std::string>& descriptions) const {
  std::string pictures;
  int width = 0;
  for (const std::string& description : descriptions) {
    // The wrapper gives the picture its own origin and cuts off what sticks out of its square, as
    // nested SVG elements do by default.
    pictures += Placed("<svg>" + Picture(description) + "</svg>", width, 0, kSide);
    width += kSide;
  }
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, kSide,
                     pictures);
}

std::string Composer::Picture(const std::string& description) const {
  std::vector<std::string> names = Split(description);
  const std::string backdrop = ReadFile(backdrops_ / (names.front() + ".svg"));
  names.erase(names.begin());
  std::string picture = Placed(backdrop, 0, 0, kSide);

  // The mark counts on the last name alone. That name is taken off before the figures are counted,
  // so three figures and a corner one fit.
  const bool has_corner = !names.empty() && names.back().starts_with(kCornerMark);
  if (has_corner) {
    picture += Placed(Figure(names.back().substr(1)), kCorner.centre_x - kCorner.size / 2, kCornerTop, kCorner.size);
    names.pop_back();
  }
  Require(names.size() <= kArrangements.size(), "\"{}\" has more than {} figures", description, kArrangements.size());

  const bool has_ground = backdrop.find(kGroundAttribute) != std::string::npos;
  for (size_t i = 0; i < names.size(); ++i) {
    const Slot& slot = has_corner && names.size() == 1 ? kLoneUnderCorner : kArrangements[names.size() - 1][i];
    picture += has_ground ? Standing(Figure(names[i]), slot) : Floating(Figure(names[i]), slot);
  }
  return picture;
}

std::string Composer::Figure(const std::string& name) const {
  const auto file = figure_files_.find(name);
  Require(file != figure_files_.end(), "there is no figure \"{}\"", name);
  return ReadFile(file->second);
}

}  // namespace content
