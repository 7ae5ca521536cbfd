#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace content {

// Keys keep the order in which they were written, so that documents read well.
using Json = nlohmann::ordered_json;

// What is wrong with a source. Code that finds a fault gives only the reason; each enclosing `Within` puts its place in
// front, so that the message ends up as "levels.json: chapter 3: level 5: the reason".
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) {
  throw SourceError(fmt::format(reason, std::forward<Args>(args)...));
}

template <typename... Args>
void Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) {
  if (!holds) Fail(reason, std::forward<Args>(args)...);
}

// Runs `work` and names `place` in any error that leaves it, a missing or mistyped JSON key included.
void Within(std::string_view place, const std::function<void()>& work);

// Parses a JSON file and runs `work` on it, within the file's name.
void WithSource(const std::filesystem::path& file, const std::function<void(const Json&)>& work);

// Runs `work` on each entry of a JSON array, within "<noun> <number>". `index` counts from 0, the number from 1.
void ForEachEntry(const Json& list, std::string_view noun, const std::function<void(const Json&, int index)>& work);

}  // namespace content
