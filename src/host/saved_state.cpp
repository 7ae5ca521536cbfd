/*
 * Keeps each named state as one JSON file that is read and written whole, so changing one field
 * means loading, editing and saving the entire object.
 */
#include "host/saved_state.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "host/prelude.h"

namespace host {
namespace {

using nlohmann::json;

std::string PathOf(std::string_view name) { return DataFolder::Path(fmt::format("host/{}.json", name)); }

}  // namespace

json LoadState(std::string_view name) {
  // With exceptions off, text that does not parse gives a discarded value. That is no object, so
  // it is replaced below, as a bare array or number would be.
  json state = json::parse(Files::Read(PathOf(name)).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!state.is_object()) state = json::object();
  return state;
}

bool SaveState(std::string_view name, const json& state) {
  // Invalid UTF-8 in a string is replaced, where the default handler would throw.
  const bool saved = Files::Write(PathOf(name), state.dump(2, ' ', false, json::error_handler_t::replace));
  if (!saved) Console::Warning("The host cannot save its state \"{}\"", name);
  return saved;
}

}  // namespace host
