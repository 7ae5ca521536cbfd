/*
 * Shortens the full name of a type to a readable one. A depth-counting scan cuts the outer name
 * from its arguments, and the same scan run on those arguments yields the first one's name.
 */
#include "framework/text/type_extension.h"

#include "engine/scene/component.h"
#include "framework/text/text_form.h"

namespace BaseFramework::TypeExtension {
namespace {

struct NameParts {
  std::string_view name;
  std::string_view arguments;  // Everything after the opening bracket; empty for a plain type.
};

// Takes apart the first type of a list such as "a::Outer<int>::Inner<b::Word>, int>".
NameParts SplitFirstType(std::string_view text) {
  size_t start = 0;
  size_t open = std::string_view::npos;
  size_t end = 0;
  for (int depth = 0; end < text.size(); ++end) {
    const char c = text[end];
    if (depth == 0 && (c == ',' || c == '>')) break;
    if (depth == 0 && c == ':') {
      // A colon outside brackets ends a qualifier, so the name begins anew and a bracket found
      // before it is forgotten: "Outer<int>::" leaves no trace.
      start = end + 1;
      open = std::string_view::npos;
    }
    if (depth == 0 && c == '<') open = end;
    depth += (c == '<' || c == '(') - (c == '>' || c == ')');
  }
  if (open == std::string_view::npos) return {text.substr(start, end - start), {}};
  return {text.substr(start, open - start), text.substr(open + 1)};
}

std::string_view PlainName(const NameParts& type) { return type.name == "basic_string" ? "string" : type.name; }

}  // namespace

std::string ReadableName(const std::type_info& type, std::string_view format) {
  // The parts are views into this string, so it must outlive them.
  const std::string full = engine::TypeName(type);
  const NameParts parts = SplitFirstType(full);
  std::string name(PlainName(parts));
  if (parts.arguments.empty() || name == "optional" || name == "string") return name;
  return name + StringExtension::Format(format, PlainName(SplitFirstType(parts.arguments)));
}

}  // namespace BaseFramework::TypeExtension
