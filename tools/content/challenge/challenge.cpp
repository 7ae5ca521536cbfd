/*
 * Turns the rows of challenge.txt into two JSON level documents and the JPEG entries that go with
 * them. The three builders walk the rows through ForEachChallenge, which checks and numbers them,
 * so an index means the same challenge in each result. That index also seeds the letter pool and
 * goes into the picture names: a row inserted in the middle renumbers those after it and changes
 * their pools. Verses come from Scripture, pictures from Composer and then RasteriseStrip.
 */
#include "content/challenge/challenge.h"

#include <algorithm>
#include <set>

#include "content/challenge/composer.h"
#include "content/challenge/rasterise.h"
#include "content/common/random.h"
#include "content/common/table.h"
#include "content/common/text.h"

namespace content {
namespace {

constexpr size_t kPoolSize = 12;
constexpr size_t kPoolRow = 6;
constexpr size_t kShortestAnswer = 3;
constexpr size_t kLongestAnswer = 9;  // Beyond this the boxes get too small to tap.
constexpr size_t kLongestVerse = 200;
constexpr size_t kPictures = 4;
constexpr int kChallengesPerAtlas = 5;
// Common letters come up more often, so that the decoys do not stand out.
constexpr std::string_view kDecoyLetters = "AAABCCDDEEEEFGHHIIKLLMMNNOOOPPRRSSTTUUVWY";

struct Challenge {
  int index;
  std::string answer;
  std::vector<std::string> pictures;
  std::string reference;
  std::string missing_word;
};

void CheckAnswer(const std::string& word) {
  Require(std::ranges::all_of(word, IsLetter) && word.size() >= kShortestAnswer && word.size() <= kLongestAnswer,
          "\"{}\" is not a word of {} to {} letters", word, kShortestAnswer, kLongestAnswer);
}

void ForEachChallenge(const Inputs& inputs, const std::function<void(const Challenge&)>& work) {
  std::set<std::string> answers;
  ForEachRow(inputs.sources / "challenge.txt", 4, [&](const Row& row) {
    // The index is the number of answers accepted so far, read before this one is inserted, so it
    // counts from 0 without gaps. Capitals make Lamb and LAMB the same answer.
    const Challenge challenge{static_cast<int>(answers.size()), Upper(row.fields[0]), SplitList(row.fields[1], ';'),
                              row.fields[2], row.fields[3]};
    CheckAnswer(challenge.answer);
    Require(answers.insert(challenge.answer).second, "{} was an answer before", challenge.answer);
    Require(challenge.pictures.size() == kPictures, "has {} pictures, not {}", challenge.pictures.size(), kPictures);
    work(challenge);
  });
}

// The answer plus decoys, mixed the same way on each run because the index is the seed. An answer
// has at most 9 letters, so at least 3 decoys fill it up to 12. The unshuffled pool begins with
// the answer, so the second loop shuffles at least once, and goes on until the answer cannot be
// read straight off.
std::string Pool(const Challenge& challenge) {
  Random random(challenge.index);
  std::string pool = challenge.answer;
  while (pool.size() < kPoolSize) pool += kDecoyLetters[random.Below(kDecoyLetters.size())];
  while (pool.find(challenge.answer) != std::string::npos) random.Shuffle(pool);
  return pool;
}

// The game blanks every occurrence of the exact text, so the word must not be part of another, nor stay readable in
// other capitals.
void CheckMissingWord(const std::string& missing, const std::string& verse) {
  CheckAnswer(missing);
  const std::vector<std::string> words = WordsOf(verse);
  Require(std::ranges::count(words, missing) > 0, "\"{}\" is not written so in \"{}\"", missing, verse);
  for (const std::string& word : words) {
    // Exact repeats pass, as they are blanked together. For "sin", a verse with "since" or "Sin"
    // is refused.
    Require(word == missing || Upper(word).find(Upper(missing)) == std::string::npos, "\"{}\" also occurs in \"{}\"",
            missing, word);
  }
}

}  // namespace

Json BuildChallenges(const Inputs& inputs) {
  Json levels = Json::array();
  ForEachChallenge(inputs, [&](const Challenge& challenge) {
    const std::string pool = Pool(challenge);
    levels.push_back({{"challengeIndex", challenge.index},
                      {"answer", challenge.answer},
                      {"line1", pool.substr(0, kPoolRow)},
                      {"line2", pool.substr(kPoolRow)}});
  });
  return {{"levels", levels}};
}

Json BuildChallengeVerses(const Inputs& inputs) {
  Json levels = Json::array();
  ForEachChallenge(inputs, [&](const Challenge& challenge) {
    const std::string verse = inputs.scripture.Text(challenge.reference);
    Require(verse.size() <= kLongestVerse, "{} is longer than {} characters", challenge.reference, kLongestVerse);
    CheckMissingWord(challenge.missing_word, verse);
    levels.push_back({{"challengeIndex", challenge.index},
                      {"reference", challenge.reference},
                      {"answer", challenge.missing_word},
                      {"bible", verse}});
  });
  return {{"levels", levels}};
}

std::vector<BundleEntry> BuildChallengePictures(const Inputs& inputs, const std::filesystem::path& figures) {
  const Composer composer(inputs.sources / "backdrops", figures);
  std::vector<BundleEntry> entries;
  ForEachChallenge(inputs, [&](const Challenge& challenge) {
    int number = 0;
    for (std::string& jpeg : RasteriseStrip(composer.Strip(challenge.pictures))) {
      // Five challenges share a folder: index 7 gives 7 / 5 + 1 = 2, so its files are
      // challenge_8_1.jpg to challenge_8_4.jpg in the folder numbered 2.
      const int atlas = challenge.index / kChallengesPerAtlas + 1;
      entries.push_back(
          {fmt::format("challengeiamge{}/challenge_{}_{}.jpg", atlas, challenge.index + 1, ++number), std::move(jpeg)});
    }
  });
  return entries;
}

}  // namespace content
