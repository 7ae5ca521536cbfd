/*
 * Reads quiz.txt into rounds, checks them and gives them as JSON. ReadQuestion handles one row: it
 * looks up the key word of the right answer in the verses named beside it, then checks lengths and
 * choices. Once all rounds have passed, BuildQuiz sets each right answer among the wrong ones at a
 * place from a PlaceDealer, whose fixed seed gives the same places for the same number of
 * questions.
 */
#include "content/quiz/quiz.h"

#include <algorithm>
#include <set>

#include "content/common/random.h"
#include "content/common/table.h"
#include "content/common/text.h"

namespace content {
namespace {

constexpr size_t kQuestionsPerRound = 5;
constexpr size_t kChoices = 4;
// What can be read in the time allowed, and fits the panel and its buttons.
constexpr size_t kLongestQuestion = 80;
constexpr size_t kLongestAnswer = 28;
constexpr char kKeyMark = '*';

struct Question {
  std::string text;
  std::string right;
  std::vector<std::string> wrong;
};
using Round = std::vector<Question>;

// The first word after the mark, or the last word of an unmarked answer: "Mount Sinai" gives
// "Sinai", and so does "Mount *Sinai in Egypt". An answer that ends in "Jacob's" needs the mark,
// as its last run of letters is "s".
std::string KeyWord(std::string_view answer) {
  const size_t mark = answer.find(kKeyMark);
  const std::vector<std::string> words = WordsOf(mark == std::string_view::npos ? answer : answer.substr(mark));
  Require(!words.empty(), "\"{}\" has no key word", answer);
  return mark == std::string_view::npos ? words.back() : words.front();
}

void CheckProof(const std::string& key_word, const std::string& references, const Scripture& scripture) {
  std::string verses;
  // The space keeps the last word of one verse apart from the first of the next.
  for (const std::string& reference : SplitList(references, ';')) verses += scripture.Text(reference) + " ";
  Require(std::ranges::count(WordsOf(Upper(verses)), Upper(key_word)) > 0, "\"{}\" does not stand in {}", key_word,
          references);
}

void CheckChoices(const Question& question) {
  // Upper case makes "Moses" and "MOSES" the same choice, so a repeat leaves the set with fewer
  // than four.
  std::set<std::string> choices = {Upper(question.right)};
  for (const std::string& wrong : question.wrong) choices.insert(Upper(wrong));
  Require(question.wrong.size() == kChoices - 1 && choices.size() == kChoices, "needs {} different choices", kChoices);
  for (const std::string& choice : choices) {
    Require(choice.size() <= kLongestAnswer, "\"{}\" is longer than {} characters", choice, kLongestAnswer);
  }
}

Question ReadQuestion(const Row& row, const Scripture& scripture) {
  Question question{row.fields[0], row.fields[1], SplitList(row.fields[2], ';')};
  CheckProof(KeyWord(question.right), row.fields[3], scripture);
  // The mark must stay until KeyWord has read it, and be gone before the length of the answer is
  // checked.
  std::erase(question.right, kKeyMark);
  Require(question.text.size() <= kLongestQuestion, "the question is longer than {} characters", kLongestQuestion);
  CheckChoices(question);
  return question;
}

std::vector<Round> ReadRounds(const Inputs& inputs) {
  std::vector<Round> rounds;
  std::set<std::string> asked;
  ForEachRow(inputs.sources / "quiz.txt", 4, [&](const Row& row) {
    if (row.after_gap) rounds.emplace_back();
    rounds.back().push_back(ReadQuestion(row, inputs.scripture));
    // The set spans all rounds, so a question may not return in a later one either.
    Require(asked.insert(row.fields[0]).second, "this question was asked before");
  });
  for (const Round& round : rounds) {
    Require(round.size() == kQuestionsPerRound, "quiz.txt: the round that begins \"{}\" has {} questions, not {}",
            round.front().text, round.size(), kQuestionsPerRound);
  }
  return rounds;
}

// Deals the places of right answers from a shuffled deck: even over the whole quiz, yet with no pattern in a round.
class PlaceDealer {
 public:
  int Next() {
    if (deck_.empty()) {
      // Twelve cards, of which card % 4 gives each place three times.
      for (size_t card = 0; card < kChoices * kCardsPerPlace; ++card) deck_.push_back(card % kChoices);
      random_.Shuffle(deck_);
    }
    const int place = deck_.back();
    deck_.pop_back();
    return place;
  }

 private:
  static constexpr size_t kCardsPerPlace = 3;
  Random random_{1};
  std::vector<int> deck_;
};

Json QuestionJson(const Question& question, int right_place) {
  std::vector<std::string> answers = question.wrong;
  // With right_place 2, the wrong answers a, b and c become a, b, right, c, and the letter below
  // is "C". Place 3 appends.
  answers.insert(answers.begin() + right_place, question.right);
  return {{"question", question.text},
          {"answers", answers},
          {"correct", std::string(1, static_cast<char>('A' + right_place))}};
}

}  // namespace

Json BuildQuiz(const Inputs& inputs) {
  PlaceDealer places;
  Json levels = Json::array();
  for (const Round& round : ReadRounds(inputs)) {
    Json questions = Json::array();
    for (const Question& question : round) questions.push_back(QuestionJson(question, places.Next()));
    levels.push_back({{"index", levels.size()}, {"qaBeans", questions}});
  }
  return {{"levels", levels}};
}

}  // namespace content
