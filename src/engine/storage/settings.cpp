/*
 * Keeps one flat table of dotted keys, filled from the package's JSON and changed by overrides on
 * top. Text is parsed and flattened first, then checked key by key against the shipped table,
 * which fixes both the known keys and their types. The table and its mutex form one shared state:
 * the public functions take the lock, and the helpers that touch the table rely on it being held.
 */
#include "engine/storage/settings.h"

#include <fmt/core.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/static.h"
#include "engine/storage/files.h"
#include "engine/storage/package.h"

namespace engine::Settings {
namespace {

using Json = nlohmann::json;
using Table = std::map<std::string, Json, std::less<>>;

// The table is empty until first use and again while Load starts over.
struct State {
  std::mutex mutex;
  std::optional<Table> table;
};

Static<State> state;

// Joins nested names with dots: {"debug": {"enabled": true}} gives "debug.enabled". Arrays are
// stored whole, and an empty object leaves no entry.
void Flatten(const Json& group, const std::string& prefix, Table& table) {
  for (const auto& [name, value] : group.items()) {
    if (value.is_object()) {
      Flatten(value, prefix + name + '.', table);
    } else {
      table[prefix + name] = value;
    }
  }
}

Table Parse(std::string_view text, std::string_view source) {
  const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Malformed text gives a discarded value instead of an exception, and that is no object either,
  // so one check covers both.
  if (!document.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", source));
  Table table;
  Flatten(document, "", table);
  return table;
}

Table ParseFile(const std::string& path) {
  const auto text = Files::Read(path);
  if (!text) throw std::runtime_error("cannot read the settings file " + path);
  return Parse(*text, "the settings file " + path);
}

// Call it with the mutex held. It does not lock, because the mutex is not recursive.
Table& Loaded() {
  if (!state->table) state->table = ParseFile(Package::Root() + "/settings.json");
  return *state->table;
}

// The library calls whole and fractional numbers alike "number", so whole ones get a name of their
// own.
std::string_view KindOf(const Json& value) { return value.is_number_integer() ? "whole number" : value.type_name(); }

void Apply(const Table& overrides, std::string_view source) {
  // Works on a copy, so a throw halfway leaves the current table as it was.
  Table table = Loaded();
  for (const auto& [key, value] : overrides) {
    const auto shipped = table.find(key);
    if (shipped == table.end()) throw std::runtime_error(fmt::format("{}: there is no setting \"{}\"", source, key));
    const bool widens = shipped->second.is_number_float() && value.is_number();
    if (!widens && KindOf(value) != KindOf(shipped->second)) {
      throw std::runtime_error(fmt::format("{}: \"{}\" must be a {}", source, key, KindOf(shipped->second)));
    }
    // A 2 given for a shipped 1.5 is stored as 2.0. Otherwise the setting would turn whole, and a
    // later 2.5 would be refused.
    shipped->second = widens ? Json(value.get<double>()) : value;
  }
  state->table = std::move(table);
}

template <class T>
T Get(std::string_view key, bool (Json::*has_type)() const) {
  const std::lock_guard lock(state->mutex);
  const auto setting = Loaded().find(key);
  if (setting == Loaded().end() || !(setting->second.*has_type)()) {
    throw std::logic_error(fmt::format("there is no setting \"{}\" of this type", key));
  }
  return setting->second.get<T>();
}

}  // namespace

bool GetBool(std::string_view key) { return Get<bool>(key, &Json::is_boolean); }
int GetInt(std::string_view key) { return Get<int>(key, &Json::is_number_integer); }
float GetFloat(std::string_view key) { return Get<float>(key, &Json::is_number); }
std::string GetString(std::string_view key) { return Get<std::string>(key, &Json::is_string); }

void Load(const std::string& override_file) {
  const std::lock_guard lock(state->mutex);
  state->table.reset();
  // Even without overrides this call reads the package's file, so a fault in it shows here and not
  // at the first Get.
  Apply(override_file.empty() ? Table() : ParseFile(override_file), override_file);
}

void Override(std::string_view json) {
  constexpr std::string_view kSource = "the settings override";
  const std::lock_guard lock(state->mutex);
  Apply(Parse(json, kSource), kSource);
}

}  // namespace engine::Settings
