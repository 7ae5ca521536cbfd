/*
 * Builds error messages that name their place. Nested calls of Within add their places from the
 * inside out, because each throws a new SourceError for the next to catch. JSON errors become
 * SourceErrors on the way; other exceptions pass through unchanged.
 */
#include "content/common/source.h"

#include "content/common/files.h"

namespace content {

void Within(std::string_view place, const std::function<void()>& work) {
  try {
    work();
  } catch (const SourceError& error) {
    Fail("{}: {}", place, error.what());
  } catch (const Json::exception& error) {
    Fail("{}: {}", place, error.what());
  }
}

void WithSource(const std::filesystem::path& file, const std::function<void(const Json&)>& work) {
  // Read outside Within, because ReadFile already names the file in its error.
  const std::string text = ReadFile(file);
  Within(file.string(), [&] { work(Json::parse(text)); });
}

void ForEachEntry(const Json& list, std::string_view noun, const std::function<void(const Json&, int)>& work) {
  Require(list.is_array(), "expected a list with one entry for each {}", noun);
  int index = 0;
  for (const Json& entry : list) {
    Within(fmt::format("{} {}", noun, index + 1), [&] { work(entry, index); });
    ++index;
  }
}

}  // namespace content
