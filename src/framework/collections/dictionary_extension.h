#pragma once

#include <string>

#include "framework/collections/emptiness.h"
#include "framework/log/log.h"

// Operations on a dictionary, given by a pointer that may be null. A soft failure is a warning and changes nothing.
namespace BaseFramework::DictionaryExtension {

using namespace Emptiness;

inline void WarnOfNull() { Log::W("DictionaryExtension", "Dictionary is null"); }

// Calls action(key, value).
template <class Dictionary, class Visit>
Dictionary* ForEach(Dictionary* self, Visit action) {
  if (!self) {
    WarnOfNull();
    return self;
  }
  for (auto& [key, value] : *self) action(key, value);
  return self;
}

// A key that both hold takes the new value only with `isOverride`.
template <class Dictionary>
Dictionary* AddRange(Dictionary* self, const Dictionary* sourceDic, bool isOverride = false) {
  if (!self || IsNullOrEmpty(sourceDic)) {
    WarnOfNull();
    return self;
  }
  for (const auto& [key, value] : *sourceDic) {
    if (isOverride || !self->contains(key)) self->insert_or_assign(key, value);
  }
  return self;
}

// "{[a, 1],[b, 2]}".
template <class Dictionary>
std::string ToCustomString(const Dictionary* self) {
  if (!self) return "{}";
  std::string entries;
  for (const auto& [key, value] : *self)
    entries += StringExtension::Format(entries.empty() ? "[{0}, {1}]" : ",[{0}, {1}]", key, value);
  return "{" + entries + "}";
}

}  // namespace BaseFramework::DictionaryExtension
