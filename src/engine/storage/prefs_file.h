#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/prefs.h"

struct sqlite3;

namespace engine::Prefs {

using Keys = std::set<std::string, std::less<>>;

struct FileError : std::runtime_error {
  FileError(const std::string& what, bool damaged) : std::runtime_error(what), damaged(damaged) {}
  // The content is at fault, not the disk or the permissions, so trying again cannot help.
  bool damaged;
};

// One SQLite file of preferences. Everything here throws FileError.
class File {
 public:
  // Checks the whole file and never changes it.
  static Values Read(const std::string& path);
  // Replaces the file by a fresh one in one step.
  static void Replace(const std::string& path, const Values& values);

  // Opens the file for updates, making it if need be.
  explicit File(const std::string& path);

  // In one transaction: each of `keys` takes its value in `values`, or goes when it has none. After a failure the
  // file must be closed, which undoes the transaction.
  void Update(const Keys& keys, const Values& values);

 private:
  File(const std::string& name, int flags);
  Values ReadAll();
  void Run(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine::Prefs
