// Turns the drawings of assets/art into the package's sprites, one build step a run. The engine reads the result in
// engine/render/sprite_catalog.cpp.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "atlas.h"

namespace assets {
namespace {

using Json = nlohmann::json;
using Arguments = std::span<const std::string>;

constexpr char kUsage[] = R"(usage: sprite-builder draw CONVERTER SVG PNG
       sprite-builder atlas LISTING FOLDER (SVG PNG)...
       sprite-builder backdrop LISTING FOLDER SVG PNG
       sprite-builder index INDEX LISTING...)";

Json Describe(const Page::Place& place) {
  const auto& [drawing, raster] = *place.picture;
  return {{"name", drawing.name},
          {"size", {drawing.width, drawing.height}},
          {"slices", drawing.slices},
          {"pixels", {place.left, place.top, raster.width, raster.height}}};
}

// Writes the pages into `folder`, and what is on them into `listingFile`.
void BuildSheet(bool isBackdrop, const std::string& listingFile, const std::string& folder, Arguments inputs) {
  std::vector<Picture> pictures;
  for (std::size_t i = 0; i + 1 < inputs.size(); i += 2) {
    pictures.push_back({ReadDrawing(inputs[i]), Raster::FromPng(inputs[i + 1])});
  }
  const std::vector<Page> pages =
      isBackdrop ? std::vector{Page{pictures[0].raster, {{&pictures[0], 0, 0}}}} : PackAtlas(pictures);
  const int levels = isBackdrop ? kBackdropLevels : kAtlasLevels;

  Json listing = Json::array();
  for (const Page& page : pages) {
    const std::string file =
        fmt::format("{}-{}.zst", std::filesystem::path(listingFile).stem().string(), listing.size());
    WritePage(folder + "/" + file, page.raster, levels);
    Json sprites = Json::array();
    for (const Page::Place& place : page.places) sprites.push_back(Describe(place));
    listing.push_back({{"file", file},
                       {"width", page.raster.width},
                       {"height", page.raster.height},
                       {"levels", levels},
                       {"backdrop", isBackdrop},
                       {"sprites", sprites}});
  }
  WriteFile(listingFile, listing.dump());
}

void BuildIndex(const std::string& indexFile, Arguments listingFiles) {
  Json index = Json::array();
  std::set<std::string> names;
  for (const std::string& file : listingFiles) {
    for (const Json& page : Json::parse(std::ifstream(file))) {
      for (const Json& sprite : page.at("sprites")) {
        const std::string name = sprite.at("name");
        if (!names.insert(name).second) throw std::runtime_error("two drawings are named " + name + ".svg");
      }
      index.push_back(page);
    }
  }
  WriteFile(indexFile, index.dump());
}

void Run(const std::string& command, Arguments rest) {
  if (command == "draw" && rest.size() == 3) {
    Rasterize(rest[0], ReadDrawing(rest[1]), rest[2]);
  } else if ((command == "atlas" || command == "backdrop") && rest.size() >= 4) {
    BuildSheet(command == "backdrop", rest[0], rest[1], rest.subspan(2));
  } else if (command == "index" && !rest.empty()) {
    BuildIndex(rest[0], rest.subspan(1));
  } else {
    throw std::runtime_error(kUsage);
  }
}

}  // namespace
}  // namespace assets

int main(int count, char** words) {
  try {
    if (count < 2) throw std::runtime_error(assets::kUsage);
    assets::Run(words[1], std::vector<std::string>(words + 2, words + count));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
