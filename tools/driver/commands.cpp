/*
 * Runs one line of text as a command on the driver and returns one line of JSON. Answer looks the
 * first word up among the questions, which return a description, and then among the actions, which
 * get the rest of the line as arguments and return an empty object. A std::exception thrown on the
 * way becomes an object with an "error". Once the driver has quit, no command is run any more.
 */
#include "driver/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/screen_report.h"
#include "engine/scene/scenes.h"

namespace Lexivo {
namespace {

using Json = nlohmann::json;

constexpr double kLongestWait = 1e6;
constexpr int kHighestFrameRate = 1000;

// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(const std::string& text) : in_(text) {}

  template <class T>
  T Next() {
    T value{};
    if (!(in_ >> value)) throw std::invalid_argument("an argument is missing or malformed");
    return value;
  }
  Vec2 Point() {
    // Read in a statement of its own, so that x is taken before y however the point is built.
    const auto x = Next<float>();
    return {x, Next<float>()};
  }
  template <class T>
  T OneOf(const std::map<std::string, T>& choices) {
    const auto word = Next<std::string>();
    if (!choices.contains(word)) throw std::invalid_argument("unknown argument: " + word);
    return choices.at(word);
  }
  // Blanks are skipped first, so "wait 2" with a blank at its end has no second argument. Reading
  // a number that ends the text has set the end flag already.
  bool HasMore() { return !(in_ >> std::ws).eof(); }
  // The whole text, whatever has been read from it, so a name with blanks in it stays in one
  // piece.
  std::string All() const { return in_.str(); }

 private:
  std::istringstream in_;
};

void Wait(Driver& driver, Arguments& arguments) {
  const auto seconds = arguments.Next<double>();
  // "wait 2 30" waits two seconds at a rate of 30, and "wait 2" does so at 60.
  const int rate = arguments.HasMore() ? arguments.Next<int>() : 60;
  if (seconds < 0 || seconds > kLongestWait || rate < 1 || rate > kHighestFrameRate) {
    throw std::invalid_argument("the time or the frame rate is out of range");
  }
  driver.Wait(seconds, rate);
}

// Turns a refusal into an exception, which RunCommand reports as the error.
void Require(bool done, const std::string& otherwise) {
  if (!done) throw std::invalid_argument(otherwise);
}

Json DescribeScreen(Driver& driver) {
  Json nodes = Json::array();
  for (const Node* node : ActiveNodes()) nodes.push_back(DescribeNode(*node));
  return {{"scene", Scenes::ActiveName()}, {"dialogs", driver.Dialogs()}, {"nodes", nodes}};
}

Json DescribePrefs(Driver&) {
  Json all = Json::object();
  // The value is a variant, and visiting it hands each type to the JSON as it is, so a number does
  // not become text.
  for (const auto& entry : Prefs::All()) std::visit([&](const auto& value) { all[entry.first] = value; }, entry.second);
  return all;
}

Json DescribeCalls(Driver& driver) {
  Json calls = Json::array();
  for (const auto& call : driver.TakeCalls()) {
    // The arguments are JSON text already. Parsing puts them in as a structure instead of a quoted
    // string; malformed text throws and turns the whole answer into an error.
    calls.push_back({{"class", call.className}, {"method", call.method}, {"args", Json::parse(call.argumentsJson)}});
  }
  return {{"calls", calls}};
}

// These are plain function pointers, so the lambdas can capture nothing and must get what they
// need through their two parameters.
const std::map<std::string, void (*)(Driver&, Arguments&)> kActions = {
    {"wait", Wait},
    {"down", [](Driver& d, Arguments& a) { d.Down(a.Point()); }},
    {"move", [](Driver& d, Arguments& a) { d.Move(a.Point()); }},
    {"up", [](Driver& d, Arguments&) { d.Up(); }},
    {"tap", [](Driver& d, Arguments& a) { d.Tap(a.Point()); }},
    {"press", [](Driver& d, Arguments& a) { Require(d.Press(a.All()), "nothing tappable is called " + a.All()); }},
    {"spell", [](Driver& d, Arguments& a) { Require(d.Spell(a.All()), "the wheel cannot spell " + a.All()); }},
    {"back", [](Driver& d, Arguments&) { d.Back(); }},
    {"type", [](Driver& d, Arguments& a) { d.Type(a.All()); }},
    {"pause", [](Driver& d, Arguments&) { d.SetPaused(true); }},
    {"resume", [](Driver& d, Arguments&) { d.SetPaused(false); }},
    {"clock", [](Driver& d, Arguments& a) { d.SetClock(a.All()); }},
    {"network",
     [](Driver& d, Arguments& a) {
       d.SetNetwork(a.OneOf<bool>({{"on", true}, {"off", false}}));
     }},
    {"ads",
     [](Driver& d, Arguments& a) {
       using enum host::AdSupply;
       d.SetAds(a.OneOf<host::AdSupply>({{"fill", Fill}, {"none", None}, {"fail", Fail}}));
     }},
    {"shot", [](Driver& d, Arguments& a) { d.Shot(a.All()); }},
    {"quit", [](Driver& d, Arguments&) { d.Quit(); }},
};

const std::map<std::string, Json (*)(Driver&)> kQuestions = {
    {"screen", DescribeScreen},
    {"prefs", DescribePrefs},
    {"calls", DescribeCalls},
    {"sounds",
     [](Driver& d) {
       return Json{{"sounds", d.TakeSounds()}};
     }},
    {"errors",
     [](Driver& d) {
       return Json{{"errors", d.TakeErrors()}};
     }},
};

Json Answer(Driver& driver, const std::string& line) {
  const auto blank = line.find(' ');
  // Without a blank the position is npos, and the whole line is the name.
  const std::string name = line.substr(0, blank);
  if (!driver.HasQuit()) {
    if (kQuestions.contains(name)) return kQuestions.at(name)(driver);
    Require(kActions.contains(name), "unknown command: " + name);
    Arguments arguments(blank == std::string::npos ? "" : line.substr(blank + 1));
    kActions.at(name)(driver, arguments);
  }
  // Asked a second time because the action just run may have ended the game.
  if (!driver.HasQuit()) return Json::object();
  // Quit has to bear repeated calls: once HasQuit holds, each further line comes through here and
  // makes another.
  driver.Quit();
  return {{"quit", true}};
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Json answer;
  try {
    answer = Answer(driver, line);
  } catch (const std::exception& error) {
    answer = {{"error", error.what()}};
  }
  // The -1 keeps the answer on one line. An error message can echo bytes of the command that are
  // not valid UTF-8; "replace" substitutes them, where the default would throw, and out here
  // nothing would catch it.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Lexivo
