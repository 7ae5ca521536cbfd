/*
 * Appends calls to size-limited log files, one JSON object per line. A line is composed first;
 * then, under one lock for all journals, room is made and the line is written, so lines from
 * several threads do not mix.
 */
#include "host/journal.h"

#include <date/date.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/storage/data_folder.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// One eighth of 256 KiB is 32 KiB, so no single line's arguments can fill a journal.
constexpr std::size_t kLongestArgs = kJournalBytes / 8;

Static<std::mutex> journalMutex;

std::string LineOf(std::string_view call, Bridge::List args) {
  std::string json = Value::Array(std::move(args)).ToJson();
  // The replacement is an array too, so "args" keeps its type for readers.
  if (json.size() > kLongestArgs) json = fmt::format(R"(["{} bytes left out"])", json.size());
  const std::string time = date::format(std::locale::classic(), "%FT%TZ", Clock::UtcNow());
  return fmt::format("{{\"time\":\"{}\",\"call\":\"{}\",\"args\":{}}}\n", time, call, json);
}

// False when the file is full and cannot be set aside.
bool MakeRoom(const fs::path& file, std::size_t bytes) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  // A missing file ends up here, and the folder is created for it. `error` is overwritten, so the
  // result tells whether that worked.
  if (error) {
    fs::create_directories(file.parent_path(), error);
  } else if (size + bytes > kJournalBytes) {
    // With 262,000 bytes in the file, a line of 200 would pass the limit of 262,144, so the file
    // is renamed and the next write starts a new one.
    fs::rename(file, fs::path(file).replace_extension(".old.jsonl"), error);
  }
  return !error;
}

}  // namespace

void WriteJournal(std::string_view name, std::string_view call, Bridge::List args) {
  const fs::path file = DataFolder::Path(fmt::format("logs/{}.jsonl", name));
  if (file.empty()) return;
  const std::string line = LineOf(call, std::move(args));
  const std::lock_guard lock(*journalMutex);
  if (MakeRoom(file, line.size())) std::ofstream(file, std::ios::app) << line;
}

Bridge::Methods JournalMethods(const char* name, std::initializer_list<const char*> calls, std::size_t firstArgument) {
  Bridge::Methods methods;
  for (const char* call : calls) {
    methods[call] = [=](const Args& args) {
      // The minimum guards calls with too few arguments: skipping 2 of 1 gives an empty list.
      WriteJournal(name, call, {args.values().begin() + std::min(firstArgument, args.size()), args.values().end()});
    };
  }
  return methods;
}

}  // namespace host
