#pragma once

namespace host {

// Answers engine/bridge/billing.h with a store that sells the package's catalogue and charges nothing.
// Unfinished transactions are kept in the data folder.
void DefineTestStore();

}  // namespace host
