/*
 * Fills a fmt format at run time; when fmt throws, the unfilled format comes back instead.
 */
#include "framework/text/text_form.h"

#include <exception>

namespace BaseFramework::detail {

std::string FormatOrKeep(std::string_view format, fmt::format_args args) {
  try {
    return fmt::vformat(format, args);
  } catch (const std::exception&) {
    return std::string(format);
  }
}

}  // namespace BaseFramework::detail
