#pragma once

#include <optional>
#include <string>

#include "engine/storage/json.h"

namespace Lexivo {

// The JSON text of a content file; empty when it does not decrypt.
std::string DecryptContent(const std::string& asset);

// The record in a content file; none when the file is missing or damaged.
template <class Record>
std::optional<Record> DecodeContent(const std::string& asset) {
  return engine::ParseRecord<Record>(DecryptContent(asset));
}

}  // namespace Lexivo
