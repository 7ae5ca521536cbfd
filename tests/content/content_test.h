#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/common/files.h"
#include "content/common/inputs.h"
#include "content/common/source.h"
#include "support/temp_dir.h"

namespace content {

inline const Scripture& KingJames() {
  static const Scripture scripture(CONTENT_SCRIPTURE_FILE);
  return scripture;
}

// The message with which `work` fails, or "no error".
inline std::string ErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const SourceError& error) {
    return error.what();
  }
  return "no error";
}

// The error of building a document from a copy of the real sources in which `damage` was done to `file`.
inline std::string ErrorAfter(const std::string& file, const std::function<void(Json&)>& damage,
                              Json (*build)(const Inputs&)) {
  const testing_support::TempDir copy;
  std::filesystem::copy(CONTENT_SOURCES_DIR, copy.path(), std::filesystem::copy_options::recursive);
  Json source = Json::parse(ReadFile(copy.path() / file));
  damage(source);
  WriteFile(copy.path() / file, source.dump());
  return ErrorOf([&] { build({copy.path(), KingJames(), CONTENT_SCOWL_DIR}); });
}

}  // namespace content
