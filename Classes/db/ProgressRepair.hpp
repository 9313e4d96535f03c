#pragma once

#include <string>

/// Makes the progress database at the host's path usable before `DBManager` opens it, and
/// says in one log line (stderr, "hidden-objects: ...") when it was not:
///
/// | the file at the path                         | what happens                            |
/// |----------------------------------------------|-----------------------------------------|
/// | holds `hidden_objects` and passes the check  | nothing                                 |
/// | left mid-commit (a journal beside it)        | SQLite rolls the journal back; then as  |
/// |                                              | any other file                          |
/// | missing                                      | the template is placed there            |
/// | empty, not SQLite, no table, damaged pages   | moved aside as PATH.damaged (PATH.damaged.2 |
/// |                                              | ... when taken; never deleted) with its |
/// |                                              | -journal, -wal and -shm, then the        |
/// |                                              | template is placed there                 |
/// | locked by another process past the wait      | left as it is                           |
/// | read-only, or its folder read-only            | left as it is; play goes on unsaved     |
/// | damaged and its folder read-only              | left as it is; play goes on unsaved     |
///
/// A journal, -wal or -shm file always stays with the database it was written for: it moves
/// aside with it, and one left over beside a missing database moves aside before the template
/// is placed. The template is copied beside the path and then renamed into place, so a
/// half-copied file is never taken for the database. Main thread, at start-up only.
class ProgressRepair {
  public:
    /// What `prepare` found and did.
    enum class Outcome {
        Sound,      ///< ours and writable: nothing done, nothing logged
        Placed,     ///< was missing: the template placed
        Replaced,   ///< was damaged: moved aside and the template placed
        ReadOnly,   ///< ours but not writable (the file or its folder)
        Unrepaired, ///< damaged or missing, and the template could not be placed
        Busy,       ///< another connection held its lock past the wait: not judged, left
    };

    /// What `check` makes of a file.
    struct Verdict {
        enum class State {
            Sound,      ///< opens as SQLite, passes `PRAGMA quick_check`, holds the table
            Damaged,    ///< anything else that SQLite could read
            Busy,       ///< another connection held its lock for longer than the wait
            Unwritable, ///< an interrupted commit that a read-only file or folder cannot undo
        };
        State state;
        /// SQLite's words for what failed; empty when sound.
        std::string why;
    };

    /// Checks the database at `path` and repairs it from the template at `templatePath` as in
    /// the table above. Logs one line unless the outcome is `Sound`.
    static Outcome prepare(const std::string& path, const std::string& templatePath);
    /// Where `prepare` moves a damaged file at `path`: the first of PATH.damaged,
    /// PATH.damaged.2, PATH.damaged.3 ... that exists neither itself nor with a companion
    /// (-journal, -wal, -shm).
    static std::string damagedPath(const std::string& path);
    /// Opens the file at `path` for reading and writing, so that SQLite first rolls back a
    /// commit that was cut off, waits as long as `DBManager` does for another connection's
    /// lock, and judges it: `PRAGMA quick_check`, then its table `hidden_objects` read to the
    /// end with both columns.
    static Verdict check(const std::string& path);
};
