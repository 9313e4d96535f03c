#pragma once
// The empty progress database the package ships: the host copies it to the user's data
// directory on first run, and the game only ever reads and writes rows of its one table.

#include <vector>

namespace pkg {

/// Path of the template inside the package root.
constexpr const char* kProgressTemplateName = "db/progress.sqlite";

/// The bytes of an SQLite database holding the empty table hidden_objects (h_id integer
/// primary key, h_active integer not null). Built in memory and serialised, so every call
/// gives the same bytes. Throws std::runtime_error when SQLite fails.
std::vector<unsigned char> progressTemplateBytes();

} // namespace pkg
