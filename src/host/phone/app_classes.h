#pragma once

namespace host {

// The classes named after the application: its main activity, its utilities and its reminder service.
// The reminder's text, alarm and close count are kept in the saved state "reminder". A desktop runs nothing while the
// game is closed, so no reminder appears and nothing here raises the count.
void DefineAppClasses();

}  // namespace host
