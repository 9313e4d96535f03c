/*
 * Judges a database file, then leaves it alone or swaps it for a template. `prepare` takes its
 * verdict from `check`, which runs two queries through `runToEnd`; busy, unwritable and sound
 * files return before anything is moved. For a damaged or missing file it picks a free name with
 * `damagedPath`, moves the old files there with `moveAside`, and only then calls `placeTemplate`.
 * The helpers hand their reason back as text, and `prepare` builds the single log line from it.
 */
#include "Classes/db/ProgressRepair.hpp"

#include "Classes/db/DBManager.hpp"

#include <cstdio>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using State = ProgressRepair::Verdict::State;

// the files SQLite keeps beside a database while it commits; each belongs to that database
const char* const kCompanions[] = {"-journal", "-wal", "-shm"};

void logLine(const std::string& text) {
    std::fprintf(stderr, "hidden-objects: %s\n", text.c_str());
}

bool writable(const fs::path& path) {
    // A path that does not exist also counts as not writable, since `access` fails on it.
    return ::access(path.c_str(), W_OK) == 0;
}

bool present(const std::string& path) {
    std::error_code error;
    // `exists` follows links and says false for a link whose target is gone; the second test still
    // counts such a name as present.
    return fs::exists(path, error) || fs::is_symlink(path, error);
}

fs::path folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name such as "progress.db" has an empty parent, which stands for the current
    // folder but is not a path `access` accepts.
    return parent.empty() ? fs::path(".") : parent;
}

// a lock is someone else's moment, never damage; a commit that cannot be undone for want of
// write access says nothing about the file either
State stateOf(int code) {
    // The low byte of an SQLite result is its primary code, and the higher bits only refine it.
    // SQLITE_BUSY_RECOVERY is 261, or 5 + 256, so the mask gives 5, SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return State::Busy;
    case SQLITE_READONLY:
        return State::Unwritable;
    default:
        return State::Damaged;
    }
}

ProgressRepair::Verdict failure(sqlite3* db, int code) {
    // The verdict copies the text into its own string, so it stays valid after the connection that
    // held the message is closed. Without a connection only the code's general description is
    // available.
    return {stateOf(code), db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

// quick_check's first finding, without the name of the schema it reports on
std::string firstFinding(const unsigned char* text) {
    std::string finding = text ? reinterpret_cast<const char*>(text) : "";
    const std::string schema = "*** in database main ***\n";
    // `rfind` with position 0 can match only at the start, so this is a prefix test: "*** in
    // database main ***\nPage 3 is never used" becomes "Page 3 is never used".
    if (finding.rfind(schema, 0) == 0) {
        finding.erase(0, schema.size());
    }
    // A finding may span lines; joining them keeps the log entry on one line.
    for (char& c : finding) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return finding;
}

// Steps `sql` to its end; with `findings`, a first column other than "ok" names damage.
ProgressRepair::Verdict runToEnd(sqlite3* db, const char* sql, bool findings) {
    sqlite3_stmt* query = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
    if (code != SQLITE_OK) {
        // A failed prepare leaves `query` null, and finalizing null does nothing, so the
        // connection still holds the prepare's message.
        sqlite3_finalize(query);
        return failure(db, code);
    }
    std::string found;
    while ((code = sqlite3_step(query)) == SQLITE_ROW) {
        const std::string row = firstFinding(sqlite3_column_text(query, 0));
        // The first finding is kept, but stepping goes on to the end so that an error on a later
        // row is seen too. With `findings` false the rows' values do not matter: reading them all
        // is the test.
        if (findings && row != "ok" && found.empty()) {
            found = row;
        }
    }
    ProgressRepair::Verdict verdict{State::Sound, ""};
    // A step error outranks a finding already collected, because its state may be busy or
    // unwritable rather than damaged. Its message is fetched before the finalize below.
    if (code != SQLITE_DONE) {
        verdict = failure(db, code);
    } else if (!found.empty()) {
        verdict = {State::Damaged, found};
    }
    sqlite3_finalize(query);
    return verdict;
}

// copied beside the path and renamed into place, as the host places it
bool placeTemplate(const std::string& path, const std::string& templatePath, std::string& why) {
    // The copy sits in the target's own folder so that the rename stays within one file system,
    // where it replaces the name in one step.
    const std::string partial = path + ".part";
    std::error_code error;
    // the copy's open would wait forever on a FIFO in the template's place
    if (!fs::is_regular_file(templatePath, error)) {
        why = "the template " + templatePath + " is not a regular file";
        return false;
    }
    // Overwriting lets a partial copy left by an interrupted run be replaced instead of blocking
    // this one.
    if (!fs::copy_file(templatePath, partial, fs::copy_options::overwrite_existing, error)) {
        why = "cannot copy the template " + templatePath + ": " + error.message();
        // `remove` reuses `error`, so the reason has to be put into `why` first.
        fs::remove(partial, error);
        return false;
    }
    fs::rename(partial, path, error);
    if (error) {
        why = "cannot place the template: " + error.message();
        fs::remove(partial, error);
        return false;
    }
    return true;
}

// Moves the database at `path` (with `database`) and each companion beside it to `aside`,
// keeping their suffixes. All or nothing: on a failure what was moved goes back, so a journal never
// stays behind without its database. Fills `companions` with the suffixes moved.
bool moveAside(const std::string& path, bool database, const std::string& aside,
               std::vector<std::string>& companions, std::string& why) {
    std::vector<std::string> suffixes;
    if (database) {
        // The empty suffix stands for the database itself, which lets one loop rename it and its
        // companions alike. It goes first, so the reverse loop below puts it back last.
        suffixes.push_back("");
    }
    for (const char* suffix : kCompanions) {
        if (present(path + suffix)) {
            suffixes.push_back(suffix);
        }
    }
    std::vector<std::string> moved;
    for (const std::string& suffix : suffixes) {
        std::error_code error;
        fs::rename(path + suffix, aside + suffix, error);
        if (error) {
            // The wording has to fit after "and " in the log line of `prepare`: a failing "-wal"
            // gives "its wal cannot be moved aside (...)", the database itself just "cannot be
            // moved aside (...)".
            why = (suffix.empty() ? "" : "its " + suffix.substr(1) + " ") +
                  "cannot be moved aside (" + error.message() + ")";
            for (auto back = moved.rbegin(); back != moved.rend(); ++back) {
                fs::rename(aside + *back, path + *back, error);
            }
            return false;
        }
        moved.push_back(suffix);
        if (!suffix.empty()) {
            companions.push_back(suffix);
        }
    }
    return true;
}

std::string withCompanions(const std::string& aside, const std::vector<std::string>& companions) {
    std::string text = aside;
    for (std::size_t i = 0; i < companions.size(); ++i) {
        // With all three companions and `aside` "p.damaged" this gives "p.damaged with
        // p.damaged-journal, p.damaged-wal and p.damaged-shm". A single companion gets only " with
        // ".
        text += (i == 0                       ? " with "
                 : i + 1 == companions.size() ? " and "
                                              : ", ") +
                aside + companions[i];
    }
    return text;
}

} // namespace

ProgressRepair::Verdict ProgressRepair::check(const std::string& path) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new empty database.
    // SQLite reads the content only when a statement needs it, so a file in another format usually
    // passes here and fails in the queries below.
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        const Verdict verdict = failure(db, code);
        // A failed open can still hand back a connection, which has to be closed; the verdict
        // above has already copied its message.
        sqlite3_close(db);
        return verdict;
    }
    sqlite3_busy_timeout(db, DBManager::kBusyTimeoutMs);
    Verdict verdict = runToEnd(db, "PRAGMA quick_check", true);
    if (verdict.state == State::Sound) {
        // An empty file or a database with other tables passes quick_check. This query fails on
        // them, since the table or a column is absent, and that makes them damaged.
        verdict = runToEnd(db, "select h_id, h_active from hidden_objects", false);
    }
    sqlite3_close(db);
    return verdict;
}

std::string ProgressRepair::damagedPath(const std::string& path) {
    const auto taken = [](const std::string& candidate) {
        if (present(candidate)) {
            return true;
        }
        // A companion left under a candidate name would end up beside the database moved there and
        // be taken for its own, so it rules the name out.
        for (const char* suffix : kCompanions) {
            if (present(candidate + suffix)) {
                return true;
            }
        }
        return false;
    };
    std::string candidate = path + ".damaged";
    // If "p.damaged" exists and only "p.damaged.2-wal" is left of the second, the result is
    // "p.damaged.3".
    for (int n = 2; taken(candidate); ++n) {
        candidate = path + ".damaged." + std::to_string(n);
    }
    return candidate;
}

ProgressRepair::Outcome ProgressRepair::prepare(const std::string& path,
                                                const std::string& templatePath) {
    std::error_code error;
    const bool missing = !fs::exists(path, error);
    // Damaged is a placeholder for a missing file: each state test below also requires `!missing`,
    // so a missing file goes straight on to the repair.
    const Verdict verdict = missing ? Verdict{State::Damaged, ""} : check(path);
    const std::string base = "progress database " + path;
    if (!missing && verdict.state == State::Busy) {
        logLine(base + " is busy (" + verdict.why + "): left as it is");
        return Outcome::Busy;
    }
    if (!missing && verdict.state == State::Unwritable) {
        logLine(base + " cannot finish an interrupted commit (" + verdict.why +
                "): left as it is: progress will not be kept");
        return Outcome::ReadOnly;
    }
    if (!missing && verdict.state == State::Sound) {
        // A sound verdict does not prove write access, because SQLite falls back to read-only when
        // it may not write the file. The folder counts as well, since SQLite creates its journal
        // there.
        if (!writable(path) || !writable(folderOf(path))) {
            logLine(base + (writable(path) ? ": its folder is read-only" : " is read-only") +
                    ": progress will not be kept");
            return Outcome::ReadOnly;
        }
        return Outcome::Sound;
    }
    // a missing database's left-over journal would be rolled back into the template
    const std::string aside = damagedPath(path);
    std::vector<std::string> companions;
    std::string why;
    // This has to come before the template is placed, whose rename would otherwise overwrite the
    // damaged file.
    if (!moveAside(path, !missing, aside, companions, why)) {
        logLine(base + (missing ? " is missing and " : " is damaged (" + verdict.why + ") and ") +
                why + ": progress will not be kept");
        return Outcome::Unrepaired;
    }
    const std::string kept = withCompanions(aside, companions);
    if (missing) {
        if (!placeTemplate(path, templatePath, why)) {
            logLine(base + " is missing and " + why + ": progress will not be kept");
            return Outcome::Unrepaired;
        }
        logLine(base + " was missing" +
                (companions.empty() ? "" : " (its left-over files kept as " + kept + ")") +
                ": started from the package's empty one");
        return Outcome::Placed;
    }
    // A failure here leaves no file at `path`, while the damaged one stays at `aside`; a later
    // call would find the database missing and try the template again.
    if (!placeTemplate(path, templatePath, why)) {
        logLine(base + " was damaged (" + verdict.why + "), kept as " + kept + ", and " + why +
                ": progress will not be kept");
        return Outcome::Unrepaired;
    }
    logLine(base + " was damaged (" + verdict.why + "): kept as " + kept +
            " and started from the package's empty one");
    return Outcome::Replaced;
}
