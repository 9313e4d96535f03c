#pragma once

#include <string>

/// Makes the progress database at the host's path usable before `DBManager` opens it, and
/// says in one log line (stderr, "hidden-objects: ...") when it was not:
///
/// | the file at the path                         | what happens                            |
/// |----------------------------------------------|-----------------------------------------|
/// | holds `hidden_objects` and reads to the end   | nothing                                 |
/// | missing                                      | the template is placed there            |
/// | empty, not SQLite, no table, rows unreadable  | moved aside as PATH.damaged (PATH.damaged.2 |
/// |                                              | ... when taken; never deleted), then the |
/// |                                              | template is placed there                 |
/// | read-only, or its folder read-only            | left as it is; play goes on unsaved     |
/// | damaged and its folder read-only              | left as it is; play goes on unsaved     |
///
/// The template is copied beside the path and then renamed into place, so a half-copied file
/// is never taken for the database. Main thread, at start-up only.
class ProgressRepair {
  public:
    /// What `prepare` found and did.
    enum class Outcome {
        Sound,      ///< ours and writable: nothing done, nothing logged
        Placed,     ///< was missing: the template placed
        Replaced,   ///< was damaged: moved aside and the template placed
        ReadOnly,   ///< ours but not writable (the file or its folder)
        Unrepaired, ///< damaged or missing, and the template could not be placed
    };

    /// Checks the database at `path` and repairs it from the template at `templatePath` as in
    /// the table above. Logs one line unless the outcome is `Sound`.
    static Outcome prepare(const std::string& path, const std::string& templatePath);
    /// Where `prepare` moves a damaged file at `path`: the first of PATH.damaged,
    /// PATH.damaged.2, PATH.damaged.3 ... that does not exist.
    static std::string damagedPath(const std::string& path);
    /// Empty when the file opens as SQLite and its table `hidden_objects` reads to the end
    /// with both columns; otherwise SQLite's words for what failed.
    static std::string problem(const std::string& path);
};
