/*
 * Turns the command line into the driver's options, launches one Driver and answers each line of
 * input with a line of output until "quit". What the option checks, the launch or a command throw
 * ends up in main, which prints it to the error stream, apart from the answers, and returns 1.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "driver/commands.h"

namespace {

using Lexivo::Driver;

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // from_chars stops at the first character that does not fit, so the end is checked too: "12px"
  // and a number too large for an int both give nothing.
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

engine::Vec2 ParseSize(const std::string& text) {
  constexpr int kLongestSide = 8192;
  const auto x = text.find('x');
  const int width = ParseInt(text.substr(0, x)).value_or(0);
  // Parts that are no number become 0 and fail the range check below. "1080" has no height, and
  // "1080x1920x2" leaves "1920x2", which does not parse.
  const int height = x == std::string::npos ? 0 : ParseInt(text.substr(x + 1)).value_or(0);
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw std::invalid_argument("--size is not WIDTHxHEIGHT: " + text);
  }
  return {width, height};
}

void AddPref(engine::Prefs::Values& prefs, const std::string& text) {
  const auto equals = text.find('=');
  if (equals == std::string::npos) throw std::invalid_argument("--pref is not KEY=VALUE: " + text);
  const std::string value = text.substr(equals + 1);
  const auto number = ParseInt(value);
  // Only the first equals sign splits, so a value may contain more of them. "A=5" is stored as an
  // int, while "A=1.5" stays a string.
  prefs[text.substr(0, equals)] = number ? engine::Prefs::Value(*number) : value;
}

void Serve(Driver& driver) {
  std::string line;
  while (line != "quit") {
    // The end of input counts as "quit", so that command is run and answered in either case.
    if (!std::getline(std::cin, line)) line = "quit";
    // Flushed at once, because a caller at the other end of a pipe may wait for the answer before
    // it sends more.
    std::cout << Lexivo::RunCommand(driver, line) << "\n" << std::flush;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Driver::Options options;
  std::string size = "1080x1920";
  std::vector<std::string> prefs;

  CLI::App command("Runs Lexivo without a window, on a simulated clock: a command a line in, a line of JSON out.");
  command.add_option("--data-dir", options.dataDir, "Where progress is kept")->required();
  command.add_option("--size", size, "The screen, in pixels")->capture_default_str();
  command.add_option("--seed", options.seed, "Seeds all chance")->capture_default_str();
  command.add_option("--now", options.now, "The local date and time at the launch")->capture_default_str();
  command.add_option("--pref", prefs, "KEY=VALUE, stored before the launch");
  command.add_option("--settings", options.settingsFile, "A JSON file that overrides the shipped settings");
  command.add_option("--package", options.packageDir, "Another copy of the package folder");
  CLI11_PARSE(command, argc, argv);

  try {
    options.size = ParseSize(size);
    for (const std::string& pref : prefs) AddPref(options.prefs, pref);
    Driver driver(options);
    Serve(driver);
  } catch (const std::exception& error) {
    std::cerr << "lexivo-drive: " << error.what() << "\n";
    return 1;
  }
}
