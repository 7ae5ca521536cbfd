#pragma once

#include <cstddef>
#include <string_view>

#include "host/prelude.h"

// Where reports go in place of a server: "logs/<name>.jsonl" in the data folder. A full file becomes
// "<name>.old.jsonl", replacing the one before, so a journal never takes more than twice kJournalBytes.
namespace host {

inline constexpr std::size_t kJournalBytes = 256 << 10;

// Appends {"time": ..., "call": ..., "args": [...]} before it returns, so that the line survives a crash.
// From any thread. A line that cannot be written is dropped in silence: an error line would only be reported here
// again.
void WriteJournal(std::string_view name, std::string_view call, Bridge::List args);

// Methods that do nothing but write their call to a journal, with the arguments from `firstArgument` on.
Bridge::Methods JournalMethods(const char* name, std::initializer_list<const char*> calls,
                               std::size_t firstArgument = 0);

}  // namespace host
