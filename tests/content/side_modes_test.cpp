/*
 * Checks the builders of the quiz, the snake game and the picture challenge, some of them on the
 * real sources and some on tiny ones written to a temporary folder. The failure cases run the code
 * inside ErrorOf and look for a fragment of its message, so a change of wording breaks them as
 * surely as a change of rule. The other cases read the Json that a builder returns, or call the
 * course and picture code directly.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "content/challenge/challenge.h"
#include "content/challenge/composer.h"
#include "content/challenge/rasterise.h"
#include "content/content_test.h"
#include "content/quiz/quiz.h"
#include "content/snake/course.h"
#include "content/snake/snake.h"
#include "content/snake/word_families.h"

namespace content {
namespace {

using testing::HasSubstr;

Inputs RealInputs() { return {CONTENT_SOURCES_DIR, KingJames(), CONTENT_SCOWL_DIR}; }

TEST(SideModes, ABrokenEntryIsReportedWithItsFileLineAndReason) {
  const struct {
    Json (*build)(const Inputs&);
    const char* file;
    const char* entry;
    const char* reason;
  } cases[] = {
      {BuildQuiz, "quiz.txt", "Who? | Moses | A; B; C | Genesis 6:13", "line 2: \"Moses\" does not stand in"},
      {BuildQuiz, "quiz.txt", "Who? | Noah | A; noah; C | Genesis 6:13", "line 2: needs 4 different choices"},
      {BuildQuiz, "quiz.txt", "Who? | Noah | A; B; C", "line 2: has 3 fields"},
      {BuildQuiz, "quiz.txt", "Who? | Noah | A; B; C | Genesis 6:13", "the round that begins \"Who?\" has 1"},
      {BuildSnake, "snake.txt", "John 14:15", "line 2: \"If\" has no family"},
      {BuildChallenges, "challenge.txt", "SUN | a; b; c | John 1:1 | Word", "line 2: has 3 pictures"},
      {BuildChallengeVerses, "challenge.txt", "SUN | a; b; c; d | John 1:1 | word", "line 2: \"word\" is not written"},
      {BuildChallengeVerses, "challenge.txt", "SUN | a; b; c; d | Matthew 7:1 | Judge",
       "line 2: \"Judge\" also occurs"},
  };
  for (const auto& broken : cases) {
    const testing_support::TempDir sources;
    WriteFile(sources.path() / "snake_words.txt", "love fear");
    WriteFile(sources.path() / broken.file, fmt::format("# A comment.\n{}\n", broken.entry));
    EXPECT_THAT(ErrorOf([&] {
                  broken.build({sources.path(), KingJames(), {}});
                }),
                HasSubstr(fmt::format("{}: {}", broken.file, broken.reason)));
  }
}

TEST(Quiz, TheRightAnswerIsDealtEvenlyAndKeepsItsLetter) {
  const Json levels = BuildQuiz(RealInputs())["levels"];
  std::map<std::string, int> dealt;
  for (const Json& level : levels) {
    for (const Json& question : level["qaBeans"]) ++dealt[question["correct"]];
  }
  // Five questions a level are assumed, shared among four letters: 100 levels would give 500
  // questions and 125 a letter, and 122 to 128 would pass. A letter that was not dealt at all
  // reads as 0 from the map and fails.
  for (const char* letter : {"A", "B", "C", "D"}) EXPECT_NEAR(dealt[letter], levels.size() * 5 / 4.0, 3) << letter;

  const Json& ark = levels[0]["qaBeans"][0];
  // The letter becomes an index, as 'C' - 'A' is 2, so the answers have to stay in the order of
  // their letters.
  EXPECT_EQ(ark["answers"][ark["correct"].get<std::string>()[0] - 'A'], "Noah");
}

TEST(Snake, AnUnfairCourseIsRefused) {
  const CourseLine food = {"()", "", "", ""};
  const CourseLine amen = {"<Amen>", "[Alas]", "", ""};
  // The first course is fair and shows that food and amen do pass together. The others each leave
  // something out of it or add something to it.
  const std::pair<Course, const char*> cases[] = {
      {{food, amen}, "no error"},
      {{amen}, "no food"},
      {{food}, "do not spell"},
      {{food, amen, {}, amen}, "too closely"},
      {{food, {"<Amen>", "[Alas]", "[Ah]", ""}}, "has a gap"},
      {{food, {"[]", "[]", "", ""}, amen}, "no clean way"},
  };
  for (const auto& [course, reason] : cases) {
    // The lambda gets a reference of its own because a structured binding is not an ordinary
    // variable, and not every compiler lets a lambda capture one by name.
    EXPECT_THAT(ErrorOf([&course = course] { CheckCourse(course, {"Amen"}); }), HasSubstr(reason));
  }
}

TEST(Snake, BlocksThickenAndEveryCourseStaysFair) {
  const std::vector<WordChoice> words(20, {"Amen", {"Alas", "Ah", "Lo"}});
  std::map<int, int> blocks;
  for (const int level : {0, 30, 500}) {
    // Blocks are summed over fifty courses, so that the luck of one layout does not decide the
    // comparison. The seeds are the same at each level, which makes a failure repeatable.
    for (int seed = 0; seed < 50; ++seed) {
      Random random(seed);
      const Course course = LayOutCourse(words, level, random);
      EXPECT_NO_THROW(CheckCourse(course, std::vector<std::string>(words.size(), "Amen")));
      for (const CourseLine& line : course) blocks[level] += std::ranges::count(line, kBlockCell);
    }
  }
  EXPECT_LT(blocks[0], blocks[30]);
  EXPECT_LT(blocks[30], blocks[500]);
}

TEST(Snake, NeitherCapitalsNorPunctuationGiveTheRightWordAway) {
  const testing_support::TempDir folder;
  // "want" stands in both lines, but only the line that it begins supplies its look-alikes, so
  // "love" must not turn up. The capital and the semicolon are ignored in the search and then put
  // on each word found.
  WriteFile(folder.path() / "words.txt", "love want\nwant fear fall\n");
  EXPECT_THAT(WordFamilies(folder.path() / "words.txt").LookAlikes("Want;"), testing::ElementsAre("Fear;", "Fall;"));
}

TEST(Challenge, EveryPoolHoldsItsAnswerWithoutSpellingIt) {
  const Json levels = BuildChallenges(RealInputs())["levels"];
  ASSERT_FALSE(levels.empty());
  for (const Json& level : levels) {
    const std::string answer = level["answer"];
    // The two rows are joined, so that an answer running from the end of one into the start of the
    // other is found as well.
    const std::string pool = level["line1"].get<std::string>() + level["line2"].get<std::string>();
    EXPECT_EQ(pool.size(), 12u);
    // Each letter of the pool can serve only once here: an answer with two Os needs two Os in the
    // pool.
    EXPECT_THAT(answer, testing::IsSubsetOf(pool));
    EXPECT_THAT(pool, testing::Not(HasSubstr(answer)));
  }
}

TEST(Challenge, EachDescriptionBecomesAPictureOfItsOwn) {
  const testing_support::TempDir figures;
  // The index gives the code in lower case while the picture's file has it in capitals, so the
  // composer has to convert it to find the file.
  WriteFile(figures.path() / "config/index.json", R"({"dot": {"unicode": "1f"}})");
  WriteFile(figures.path() / "assets/svg/1F.svg", R"(<svg viewBox="0 0 2 2"><circle cx="1" cy="1" r="1"/></svg>)");
  const Composer composer(RealInputs().sources / "backdrops", figures.path());

  const std::vector<std::string> jpegs = RasteriseStrip(composer.Strip({"snow dot", "snow dot dot"}));
  ASSERT_EQ(jpegs.size(), 2u);
  // These are the two bytes that begin a JPEG file.
  EXPECT_TRUE(jpegs[0].starts_with("\xFF\xD8"));
  EXPECT_NE(jpegs[0], jpegs[1]);
  EXPECT_THAT(ErrorOf([&] { composer.Strip({"snow dash"}); }), HasSubstr("no figure \"dash\""));
  EXPECT_THAT(ErrorOf([] { RasteriseStrip("<svg"); }), HasSubstr("could not draw"));
}

}  // namespace
}  // namespace content
