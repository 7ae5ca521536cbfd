#pragma once

#include <string>
#include <utility>

#include "engine/core/random.h"
#include "framework/text/text_form.h"

// The list and dictionary helpers of the game's own code.

namespace Lexivo::ListExtension {

// Appends all of `source`, which may be the list itself.
template <class List, class Source>
void AddAdll(List& list, const Source& source) {
  const List added(std::begin(source), std::end(source));
  list.insert(list.end(), added.begin(), added.end());
}

// Swaps two items drawn at random, `count` times; -1 stands for the list's length.
template <class List>
void Shuffle(List& list, int count = -1) {
  const int length = static_cast<int>(std::size(list));
  if (length == 0) return;
  for (int swaps = count == -1 ? length : count; swaps > 0; --swaps) {
    const int first = engine::Random::Int(0, length);
    const int second = engine::Random::Int(0, length);
    std::swap(list[first], list[second]);
  }
}

}  // namespace Lexivo::ListExtension

namespace Lexivo::DictionaryExtension {

// "[a:1, b:2]", for any range of pairs.
template <class Dictionary>
std::string ToCustomString(const Dictionary& dic) {
  std::string entries;
  for (const auto& [key, value] : dic) {
    entries += (entries.empty() ? "" : ", ") + BaseFramework::ToText(key) + ":" + BaseFramework::ToText(value);
  }
  return "[" + entries + "]";
}

}  // namespace Lexivo::DictionaryExtension
