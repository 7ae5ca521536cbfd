/*
 * Keeps preference values in memory and writes the changed ones to a database file in batches.
 * Setters update the map and note the key in changed_; Commit passes those keys to the File and
 * forgets them once they are written. Open merges in the stored values, from the main file or,
 * failing that, from the spare. The free functions work on one static Store.
 */
#include "engine/storage/prefs.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/static.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs_file.h"

namespace engine::Prefs {
namespace {

// The values, and their two files: the one that every commit updates, and a spare that is rewritten when a launch
// finds the first sound and when it ends in good order.
class Store {
 public:
  ~Store() {
    // With unsaved changes the spare is left alone, so that it does not get values the main file
    // lacks.
    if (file_ && changed_.empty()) KeepSpare();
  }

  const Values& values() const { return values_; }
  bool IsSaved(std::string_view key) const { return !changed_.contains(key); }

  void Set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    // The comparison covers the type as well, so replacing the int 1 with the float 1 is a change.
    if (entry != values_.end() && entry->second == value) return;
    changed_.emplace(key);
    values_.insert_or_assign(std::string(key), std::move(value));
  }

  void Delete(std::string_view key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    // The key stays in changed_ but leaves values_, which File::Update takes as an order to delete
    // the row. It is noted before the erase because `key` may be a view of the entry itself.
    changed_.emplace(key);
    values_.erase(entry);
  }

  void Open(const std::string& folder) {
    const std::string path = folder + "/prefs.db";
    spare_path_ = folder + "/prefs.spare.db";
    if (auto stored = ReadOrSetAside(path)) {
      // merge skips keys that are already there: a volume set to 3 before Open stays 3 when the
      // file says 5, and is still due to be written.
      values_.merge(*stored);
      if (changed_.empty()) KeepSpare();
    } else {
      // These values are not marked as changed. They reach the disk because the main file is
      // absent now, and OpenFile creates it from all of values_.
      values_.merge(ReadOrSetAside(spare_path_).value_or(Values()));
    }
    // Set only after the reads: if one throws, path_ is still empty on a first Open, and Commit
    // then writes nothing over the unreadable file.
    path_ = path;
    // Opening the file is dear, so it is done here rather than in the first frame. The first commit reports a failure.
    try {
      OpenFile();
    } catch (const FileError&) {
      file_.reset();
    }
  }

  bool Commit() {
    if (changed_.empty() || path_.empty()) return changed_.empty();
    try {
      WriteChanges();
      // Reached only when the write did not throw; otherwise the keys stay for the next attempt.
      changed_.clear();
      failing_ = false;
    } catch (const FileError& error) {
      // Closing the database undoes a half-done transaction, and the next commit opens it afresh.
      file_.reset();
      // Only the first failure in a row is logged; a success arms the message again.
      if (!std::exchange(failing_, true)) {
        Console::Error("Cannot save the preferences to {}: {}. They are kept in memory and will be tried again.", path_,
                       error.what());
      }
    }
    return !failing_;
  }

 private:
  static std::optional<Values> ReadOrSetAside(const std::string& path) {
    if (!Files::Exists(path)) return std::nullopt;
    try {
      return File::Read(path);
    } catch (const FileError& error) {
      // A file that is merely unreadable now may be sound, so it must not be replaced by the
      // spare.
      if (!error.damaged) throw std::runtime_error(fmt::format("cannot read {}: {}", path, error.what()));
      const std::string aside = SetAside(path);
      Console::Error("The preferences file {} is damaged ({}). It is kept as {}.", path, error.what(), aside);
      return std::nullopt;
    }
  }

  static std::string SetAside(const std::string& path) {
    std::string aside;
    // Takes the first free name: "prefs.db.damaged-1", then "prefs.db.damaged-2".
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
      aside = fmt::format("{}.damaged-{}", path, number);
    }
    // The side files must go too, or SQLite could apply them to the next database of this name.
    // The main file moves last, so that a failure midway leaves it for the next launch to find.
    for (const char* suffix : {"-wal", "-shm", ""}) {
      if (Files::Exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix);
    }
    return aside;
  }

  void OpenFile() {
    if (file_) return;
    // A new file appears whole, with any values taken from the spare, or not at all.
    if (!Files::Exists(path_)) {
      // A log left over from a vanished database could otherwise be replayed into the new one.
      Files::Remove(path_ + "-wal");
      File::Replace(path_, values_);
    }
    file_.emplace(path_);
  }

  void WriteChanges() {
    OpenFile();
    file_->Update(changed_, values_);
  }

  void KeepSpare() const {
    try {
      File::Replace(spare_path_, values_);
    } catch (const FileError&) {
      // The older spare stays, and commits report what is wrong with the folder.
    }
  }

  Values values_;
  Keys changed_;
  std::string path_;
  std::string spare_path_;
  std::optional<File> file_;
  bool failing_ = false;
};

Static<Store> store;

// The pointer leads into the store's map and holds only until the entry changes, so the getters
// copy the value at once.
template <class T>
const T* Find(std::string_view key) {
  const auto entry = All().find(key);
  return entry == All().end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { store->Set(key, value); }
void SetFloat(std::string_view key, float value) { store->Set(key, value); }
void SetString(std::string_view key, std::string_view value) { store->Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return All().contains(key); }
void Delete(std::string_view key) { store->Delete(key); }

const Values& All() { return store->values(); }
void Open(const std::string& folder) { store->Open(folder); }
bool Commit() { return store->Commit(); }
bool IsSaved(std::string_view key) { return store->IsSaved(key); }

}  // namespace engine::Prefs
