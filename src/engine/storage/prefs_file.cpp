/*
 * Stores preferences in an SQLite table. Check turns result codes into FileError, and Statement
 * finalizes its prepared statement even when something throws. The public constructor readies a
 * file for writing, and Update applies a set of keys to it in one transaction. Read loads the
 * values after an integrity check. Replace builds a whole database in memory and writes its image
 * through Files.
 */
#include "engine/storage/prefs_file.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/net/http.h"
#include "engine/storage/files.h"

namespace engine::Prefs {
namespace {

// The value column has no type, so SQLite keeps each value as it was bound: the float 2.0 does not
// come back as the int 2.
constexpr char kCreateTable[] = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // Our statements are fixed, so a plain error means that the table is not what it should be.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  // The flag tells the caller whether the file itself is bad or just cannot be used now.
  throw FileError(sqlite3_errmsg(database), damaged);
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    Check(database_, sqlite3_prepare_v2(database_, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Bind(int position, int value) { Check(database_, sqlite3_bind_int(statement_, position, value)); }
  void Bind(int position, float value) { Check(database_, sqlite3_bind_double(statement_, position, value)); }
  void Bind(int position, const std::string& text) {
    // SQLITE_STATIC means that SQLite does not copy the text, so it must stay alive and unchanged
    // until the statement has run.
    Check(database_, sqlite3_bind_text64(statement_, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  // True when it has a row.
  bool Step() {
    const int result = sqlite3_step(statement_);
    Check(database_, result);
    // A finished statement must be reset before it can take new values, as Update does for each
    // key.
    if (result == SQLITE_DONE) sqlite3_reset(statement_);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
  }

  Value Stored(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(statement_, column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement_, column));
      default:
        return Text(column);
    }
  }

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

bool HasUnmergedChanges(const std::string& path) {
  std::error_code missing;
  // On an error file_size returns the largest number, which is above 0, so the error code must be
  // tested too.
  return std::filesystem::file_size(path + "-wal", missing) > 0 && !missing;
}

}  // namespace

File::File(const std::string& name, int flags) : database_(nullptr, &sqlite3_close) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
  // SQLite may give a handle even when opening fails. It is stored before the check so that it is
  // closed if Check throws.
  database_.reset(database);
  Check(database, result);
}

File::File(const std::string& path) : File(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
  Run("PRAGMA journal_mode = WAL");
  // A commit then survives a kill without making the frame wait for the disk.
  Run("PRAGMA synchronous = NORMAL");
  Run(kCreateTable);
}

Values File::Read(const std::string& path) {
  try {
    return File(path, SQLITE_OPEN_READONLY).ReadAll();
  } catch (const FileError& error) {
    // The fallback below reads the main file alone. With commits still waiting in the log it would
    // return old values, so the error is passed on instead.
    if (error.damaged || HasUnmergedChanges(path)) throw;
    // An ordinary reader makes side files, which a full disk or a read-only folder does not allow.
    return File("file:" + Http::Encode(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
  }
}

Values File::ReadAll() {
  Statement check(database_.get(), "PRAGMA integrity_check");
  // A sound database answers with the single row "ok".
  if (!check.Step() || check.Text(0) != "ok") throw FileError("the integrity check failed", true);
  Values values;
  Statement rows(database_.get(), "SELECT key, value FROM prefs");
  while (rows.Step()) values.emplace(rows.Text(0), rows.Stored(1));
  return values;
}

void File::Replace(const std::string& path, const Values& values) {
  // SQLite does not use a write-ahead log for a database in memory, so the image is complete
  // without side files.
  File fresh(":memory:");
  Keys keys;
  for (const auto& [key, value] : values) keys.insert(key);
  fresh.Update(keys, values);
  sqlite3_int64 size = 0;
  const std::unique_ptr<void, void (*)(void*)> image(sqlite3_serialize(fresh.database_.get(), "main", &size, 0),
                                                     &sqlite3_free);
  if (!image || !Files::Write(path, {static_cast<const char*>(image.get()), static_cast<size_t>(size)})) {
    throw FileError("cannot write " + path, false);
  }
}

void File::Update(const Keys& keys, const Values& values) {
  // Keys {a, b} with values {a: 1} store a and delete b. Both statements are prepared before the
  // transaction begins, so an error in one leaves none open.
  Statement store(database_.get(), "REPLACE INTO prefs VALUES (?, ?)");
  Statement erase(database_.get(), "DELETE FROM prefs WHERE key = ?");
  // IMMEDIATE takes the write lock here, before any row is touched. There is no rollback on a
  // throw: the caller must drop the File, and closing it undoes the changes.
  Run("BEGIN IMMEDIATE");
  for (const std::string& key : keys) {
    const auto entry = values.find(key);
    Statement& statement = entry == values.end() ? erase : store;
    statement.Bind(1, key);
    // The DELETE has no second parameter to bind.
    if (entry != values.end()) std::visit([&](const auto& value) { statement.Bind(2, value); }, entry->second);
    statement.Step();
  }
  Run("COMMIT");
}

void File::Run(const char* sql) {
  Check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace engine::Prefs
