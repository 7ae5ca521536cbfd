/*
 * Runs the builders of the levels, the verses and the daily puzzles on the real sources, and on
 * those sources with a value damaged, and expects a message that leads to the damaged entry.
 * ExpectErrors does this for a table of damages, each placed by a JSON pointer. The generator's
 * test closes the circle: it writes puzzle files of its own and hands them to the same builders,
 * whose checks then serve as its rules.
 */
#include <gmock/gmock.h>

#include "content/content_test.h"
#include "content/generator/generate.h"
#include "content/words/daily.h"
#include "content/words/levels.h"
#include "content/words/verses.h"

namespace content {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

Inputs InputsIn(const std::filesystem::path& sources) { return {sources, KingJames(), CONTENT_SCOWL_DIR}; }

// One value of a source replaced, and the end of the message that this has to give.
struct Damage {
  const char* where;  // A JSON pointer.
  const char* value;  // JSON.
  const char* message;
};

void ExpectErrors(const std::string& file, Json (*build)(const Inputs&), const std::vector<Damage>& damages) {
  for (const Damage& damage : damages) {
    // Pointers count from 0 but the messages from 1, so /chapters/0/levels/2 is reported as
    // chapter 1, level 3. A pointer that ends in "-" means the place after the last element, so
    // that value is added instead of replacing one. The value is parsed as JSON, which is why a
    // plain word in the tables carries its own quotation marks.
    const auto replace = [&](Json& source) { source[Json::json_pointer(damage.where)] = Json::parse(damage.value); };
    EXPECT_THAT(ErrorAfter(file, replace, build), HasSubstr(file + ": " + damage.message));
  }
}

TEST(LevelSource, FailsWithFileEntryAndReason) {
  // Several cases lean on what the real first level holds. Its letters are GOD, so GOOD lacks an O
  // and DGO is the same set in another order, and GOD is already among its words, so writing it
  // into the first place makes a duplicate. The level without "words" shows that an exception of
  // the JSON library also gets the chapter and level put before it.
  ExpectErrors(
      "levels.json", BuildLevels,
      {{"/chapters/0/levels/0/words/0", R"("GOOD")", "chapter 1: level 1: GOOD cannot be spelled with GOD"},
       {"/chapters/0/levels/0/words/0", R"("GOD")", "chapter 1: level 1: GOD is there twice"},
       {"/chapters/0/levels/0/words/0", R"("dog")", "chapter 1: level 1: dog is not a word"},
       {"/chapters/0/levels/0/bonus", R"("GOD")", "chapter 1: level 1: bonus words begin in chapter 2"},
       {"/chapters/0/levels/1", R"({"letters": "DGO", "words": []})", "chapter 1: level 2: an earlier level has"},
       {"/chapters/0/levels/1", R"({"letters": "TEN"})", "chapter 1: level 2: [json.exception.out_of_range"},
       {"/chapters/0/levels/1", R"({"letters": "SAS", "words": ["ASS"]})", "chapter 1: level 2: there are 1 words"},
       {"/chapters/0/levels/1", R"({"letters": "DAMN", "words": ["MAN", "DAMN"]})",
        "chapter 1: level 2: DAMN is banned"},
       {"/chapters/0/levels/2/words/0", R"("MAR")", "chapter 1: level 3: MAR is too rare"},
       {"/chapters/0/levels/2", R"({"letters": "APE", "words": ["APE", "PEA"]})",
        "chapter 1: level 3: APE is not known well enough"},
       {"/chapters/0/levels/2", R"({"letters": "GOOD", "words": ["GOD", "GOOD"]})",
        "chapter 1: level 3: a tutorial may not repeat a letter"},
       {"/chapters/0/levels/2", R"({"letters": "TAXI", "words": ["TAX", "TAXI"]})",
        "chapter 1: level 3: no word from the Bible uses all of TAXI"},
       {"/chapters/0/levels/2", R"({"letters": "GRACE", "words": ["AGE", "GRACE"]})",
        "chapter 1: level 3: 5 letters and 2 words are too steep a step"},
       {"/chapters/4/levels", "[]", "chapter 5: there are 0 levels instead of 10"}});
}

TEST(VerseSource, FailsWithFileEntryAndReason) {
  // The Genesis case needs the first verse of the source to have that same text, since only one
  // verse comes before the second. The last case adds a verse to the hundred that are there.
  ExpectErrors("verses.json", BuildVerses,
               {{"/verses/1", R"("Psalm 23:9")", "verse 2: the Bible has no Psalm 23:9"},
                {"/verses/1", R"("Genesis 1:1")", "verse 2: an earlier chapter has the text"},
                {"/verses/1", R"("Matthew 7:7")", "verse 2: Matthew 7:7 ends in mid-sentence"},
                {"/verses/1", R"("Philippians 4:13")", "verse 2: \"strengtheneth\" is wider than a row"},
                {"/verses/1", R"("Psalm 23:4-5")", "verse 2: the verse takes"},
                {"/verses/-", R"("John 11:35")", "there are 101 verses for 100 chapters"}});
}

TEST(VerseSource, FailsWhenTheLastLevelUncoversNothing) {
  // DOG has the letters of the chapter's first level, so this level uncovers nothing new.
  // ExpectErrors would not do here, because it expects the damaged file to be the one named, while
  // this damage to levels.json shows up as an error in verses.json.
  const auto repeat_first = [](Json& source) { source["chapters"][0]["levels"][3]["letters"] = "DOG"; };
  EXPECT_THAT(ErrorAfter("levels.json", repeat_first, BuildVerses),
              HasSubstr("verses.json: verse 1: half of the chapter's levels, the last among them, must uncover"));
}

TEST(DailySource, FailsWithFileEntryAndReason) {
  ExpectErrors(
      "daily.json", BuildDaily,
      {{"/sections/0/levels/0", R"({"letters": "NOTCH", "words": ["CON", "HOT", "NOT", "TON", "NOTCH", "COT", "HOT"]})",
        "section 1: level 1: HOT is there twice"},
       {"/sections/0/levels/0", R"({"letters": "HEART", "words": ["ART", "EAR", "EAT", "HAT", "HER", "THE"]})",
        "section 1: level 1: the everyday word ARE is not on the board"},
       {"/sections/2/levels", "[]", "section 3: there are 0 levels instead of 8"}});
}

TEST(Levels, AcceptEveryRealWordButNoCrudeOne) {
  const Inputs inputs = InputsIn(CONTENT_SOURCES_DIR);
  const Json third = BuildLevels(inputs)["levelInfos"][0]["sections"][2];
  // The whole object is compared, so a new field in a section has to be added here too. MAR is an
  // extra: a player may find it, although the source may not ask for it as an answer, being too
  // rare.
  EXPECT_EQ(third, Json::parse(R"({"levelIndex": 2, "levelName": "1-3", "letters": "MRA", "bonus": [],
                                   "answers": ["ARM", "RAM"], "extras": ["MAR"]})"));

  const Lexicon lexicon(inputs);
  std::vector<std::string> spelled;
  for (const Word* word : lexicon.SpelledBy("GRAPEY")) spelled.push_back(word->text);
  // Only a few words are named, so the word lists can grow without breaking this. PAPER is left
  // out for want of a second P.
  EXPECT_THAT(spelled, testing::IsSupersetOf({"GRAY", "GREY", "PYRE"}));
  EXPECT_THAT(spelled, Not(Contains("RAPE")));
  EXPECT_THAT(spelled, Not(Contains("PAPER")));
}

TEST(Verses, GiveAwayExactlyTheLettersThatNoLevelHas) {
  // SET uncovers S, E and T. TEN adds nothing, since T and E are already there and the verse has
  // no N. PUT adds P and U. That makes two uncovering levels and leaves J and W.
  const Reveal reveal("Jesus wept.", {{.letters = "SET"}, {.letters = "TEN"}, {.letters = "PUT"}});
  EXPECT_EQ(reveal.hidden, LettersOf("JW"));
  EXPECT_EQ(reveal.uncovering_levels, 2);
}

TEST(Generator, RepeatsItselfAndKeepsEveryRuleWithAnotherSeed) {
  constexpr uint32_t kSeed = 7;
  const testing_support::TempDir sources;
  const testing_support::TempDir again;
  std::filesystem::copy(CONTENT_SOURCES_DIR, sources.path(), std::filesystem::copy_options::recursive);
  const Inputs inputs = InputsIn(sources.path());
  // This run writes into the folder that it reads from, so the next one starts with puzzle files
  // that have already been replaced. Equal results therefore also show that old output does not
  // steer new output.
  GeneratePuzzles(inputs, kSeed, sources.path());
  GeneratePuzzles(inputs, kSeed, again.path());

  for (const char* file : {"levels.json", "daily.json"}) {
    // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
    EXPECT_TRUE(ReadFile(sources.path() / file) == ReadFile(again.path() / file)) << file;
  }
  // The verses depend on the levels, so the generated levels also have to uncover enough of each
  // real verse.
  for (const auto build : {BuildLevels, BuildVerses, BuildDaily})
    EXPECT_EQ(ErrorOf([&] { build(inputs); }), "no error");
}

}  // namespace
}  // namespace content
