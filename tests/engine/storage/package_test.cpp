/*
 * Checks how packaged data is read: files and zip bundles inside the package, settings, the bundle
 * manifest and JSON records. The fixture writes a small package into a temporary folder and opens
 * it, and each test adds the files it needs. Many of the checks concern input that is missing,
 * damaged or of the wrong kind, which gives an empty result, a default or an exception depending
 * on the reader.
 */
#include "engine/storage/package.h"

#include <gmock/gmock.h>

#include "engine/core/static.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "support/temp_dir.h"
#include "support/zip_bytes.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing_support::ZipBytes;

class PackageFiles : public testing::Test {
 protected:
  PackageFiles() {
    // These entries also fix which settings exist and of what type each is. Files loaded later are
    // checked against them.
    Put("package/settings.json", R"({"screen": {"width": 1080, "scale": 1.5}, "host": ""})");
    Package::Open(dir.path() / "package");
  }
  // The opened package is static state and would otherwise carry over into the next test.
  ~PackageFiles() override { ResetStatics(); }

  std::string Put(const std::string& name, std::string_view bytes) {
    EXPECT_TRUE(Files::Write(dir.path() / name, bytes));
    return dir.path() / name;
  }

  testing_support::TempDir dir;
};

TEST_F(PackageFiles, ABundleServesItsAssetsByBareName) {
  Put("package/assets/audio/sound", ZipBytes({{"ui/button.ogg", "click"}, {"empty.txt", ""}}));
  const auto bundle = Bundle::OpenAsync(Package::Root() + "!assets/audio/sound").bundle();
  ASSERT_TRUE(bundle);
  // The folder and the extension are dropped, so "ui/button.ogg" is read as "button". An empty
  // asset gives an empty string, which differs from the nullopt of a missing one.
  EXPECT_THAT(bundle->Names(), ElementsAre("button", "empty"));
  EXPECT_EQ(bundle->Read("button"), "click");
  EXPECT_EQ(bundle->Read("empty"), "");
  EXPECT_EQ(bundle->Read("missing"), std::nullopt);
}

TEST_F(PackageFiles, AStoredAssetIsReadFromTheFileAsItIsNeeded) {
  Put("package/assets/audio/music", ZipBytes({{"song.ogg", "0123456789"}}));
  auto bundle = Bundle::Open(Bundle::PathOf("audio/music"));
  ASSERT_TRUE(bundle);
  const std::unique_ptr<AssetStream> stream = bundle->Stream("song");
  EXPECT_FALSE(bundle->Stream("missing"));
  // A bundle held in memory offers no stream, even for an asset that it contains.
  EXPECT_FALSE(Bundle::FromMemory(ZipBytes({{"song.ogg", "0123456789"}}))->Stream("song"));
  // The stream must go on working after its bundle has been released.
  bundle.reset();

  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->size(), 10);
  const auto read = [&](std::size_t count) {
    std::string bytes(count, '\0');
    // Cuts the buffer to the count that was really read, so a short read shows in the comparison.
    bytes.resize(stream->Read(bytes.data(), count));
    return bytes;
  };
  EXPECT_EQ(read(4), "0123");
  // Three before the end of ten bytes is 7, and eight bytes asked for there yield the three that
  // are left. A position beyond the size, such as 11, is refused with -1.
  EXPECT_EQ(stream->Seek(-3, SEEK_END), 7);
  EXPECT_EQ(read(8), "789");
  EXPECT_EQ(read(1), "");
  EXPECT_EQ(stream->Seek(2, SEEK_SET), 2);
  EXPECT_EQ(stream->Seek(1, SEEK_CUR), 3);
  EXPECT_EQ(read(2), "34");
  EXPECT_EQ(stream->Seek(11, SEEK_SET), -1);
}

TEST_F(PackageFiles, DamagedBundlesGiveNothing) {
  std::string bytes = ZipBytes({{"level.txt", "GOD"}});
  EXPECT_FALSE(Bundle::FromMemory(""));
  // A zip file keeps its directory at the end, so the first half has none.
  EXPECT_FALSE(Bundle::FromMemoryAsync(bytes.substr(0, bytes.size() / 2)).bundle());
  // One changed letter leaves the directory intact. The bundle opens, but the content no longer
  // matches its checksum and is not handed out.
  bytes.at(bytes.find("GOD")) = 'C';
  EXPECT_EQ(Bundle::FromMemory(bytes)->Read("level"), std::nullopt);
}

TEST_F(PackageFiles, NoNameLeadsOutside) {
  // A sound bundle, so it is refused for its place and not for its content.
  const std::string secret = Put("secret", ZipBytes({{"a", "b"}}));
  // Makes the folder "assets" exist, through which the second name would otherwise lead outside.
  Put("package/assets/inside", "");
  for (const std::string& name : {std::string("../secret"), std::string("assets/../../secret"), secret}) {
    EXPECT_EQ(Package::Read(name), std::nullopt) << name;
  }
  EXPECT_FALSE(Bundle::Open(Bundle::PathOf("../../secret")));
  EXPECT_FALSE(Bundle::Open(secret));
}

TEST_F(PackageFiles, ASettingsFileOverridesOnlyWhatItNames) {
  Settings::Load(Put("mine.json", R"({"screen": {"scale": 2}})"));
  EXPECT_EQ(Settings::GetFloat("screen.scale"), 2);
  EXPECT_EQ(Settings::GetInt("screen.width"), 1080);
  EXPECT_THROW(Settings::GetBool("host"), std::logic_error);
}

TEST_F(PackageFiles, ABadSettingsFileIsRefusedWithItsProblem) {
  // Each pair holds a file's text and a part of the message it must cause. The width is 1080 in
  // the package, a whole number, so 1.5 does not suit it.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "is not a JSON object"},
      {R"({"screen": {"widht": 1}})", R"(no setting "screen.widht")"},
      {R"({"screen": {"width": 1.5}})", R"("screen.width" must be a whole number)"},
      {R"({"host": null})", R"("host" must be a string)"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Settings::Load(Put("bad.json", bad.first)); },
                ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
  }
  EXPECT_THROW(Settings::Load(dir.path() / "missing.json"), std::runtime_error);
}

TEST(Manifest, ListsIndirectDependenciesOnceEvenInACycle) {
  const auto manifest = BundleManifest::Parse(R"({"a": ["b", "c"], "b": ["d", "c"], "d": ["a"]})");
  // "c" is reached through both "a" and "b" but listed once, and "a", which "d" leads back to, is
  // left out of its own list.
  EXPECT_THAT(manifest->AllDependencies("a"), ElementsAre("b", "c", "d"));
  EXPECT_THAT(manifest->AllDependencies("unknown"), ElementsAre());
}

struct Chapter {
  int index = -1;
  std::vector<std::string> words;
};

// Read() leaves a field alone if its value is missing or does not fit, so the initial values of
// Chapter remain: "3" is not a number, and 1e12 is too large for an int.
void ReadFields(const JsonReader& json, Chapter& chapter) {
  json.Read("index", chapter.index);
  json.Read("words", chapter.words);
}

TEST(JsonRecords, WhatIsMissingOrOfTheWrongKindKeepsItsDefault) {
  const auto chapters = ParseRecord<std::vector<Chapter>>(
      R"([{"index": 3, "words": ["ARK"], "other": 1}, {"index": "3", "words": 7}, {"index": 1e12}, null])");
  EXPECT_THAT(*chapters, ElementsAre(testing::FieldsAre(3, ElementsAre("ARK")), testing::FieldsAre(-1, ElementsAre()),
                                     testing::FieldsAre(-1, ElementsAre()), testing::FieldsAre(-1, ElementsAre())));
  // As an element of a list, null gives a record of defaults; as the whole text it gives no record
  // at all.
  for (const char* text : {"", "[]", "null", R"({"index": )"}) EXPECT_FALSE(ParseRecord<Chapter>(text)) << text;
}

}  // namespace
}  // namespace engine
