#include "Classes/db/ProgressRepair.hpp"

#include <cstdio>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void logLine(const std::string& text) {
    std::fprintf(stderr, "hidden-objects: %s\n", text.c_str());
}

bool writable(const fs::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

fs::path folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// copied beside the path and renamed into place, as the host places it
bool placeTemplate(const std::string& path, const std::string& templatePath, std::string& why) {
    const std::string partial = path + ".part";
    std::error_code error;
    // the copy's open would wait forever on a FIFO in the template's place
    if (!fs::is_regular_file(templatePath, error)) {
        why = "the template " + templatePath + " is not a regular file";
        return false;
    }
    if (!fs::copy_file(templatePath, partial, fs::copy_options::overwrite_existing, error)) {
        why = "cannot copy the template " + templatePath + ": " + error.message();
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

} // namespace

std::string ProgressRepair::problem(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string why = db ? sqlite3_errmsg(db) : "cannot be opened";
        sqlite3_close(db);
        return why;
    }
    sqlite3_stmt* query = nullptr;
    int code =
        sqlite3_prepare_v2(db, "select h_id, h_active from hidden_objects", -1, &query, nullptr);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(query);
    }
    const std::string why = code == SQLITE_DONE ? "" : sqlite3_errmsg(db);
    sqlite3_finalize(query);
    sqlite3_close(db);
    return why;
}

std::string ProgressRepair::damagedPath(const std::string& path) {
    std::string candidate = path + ".damaged";
    std::error_code error;
    for (int n = 2; fs::exists(candidate, error) || fs::is_symlink(candidate, error); ++n) {
        candidate = path + ".damaged." + std::to_string(n);
    }
    return candidate;
}

ProgressRepair::Outcome ProgressRepair::prepare(const std::string& path,
                                                const std::string& templatePath) {
    std::error_code error;
    const bool missing = !fs::exists(path, error);
    const std::string damage = missing ? "" : problem(path);
    const std::string base = "progress database " + path;
    if (!missing && damage.empty()) {
        if (!writable(path) || !writable(folderOf(path))) {
            logLine(base + (writable(path) ? ": its folder is read-only" : " is read-only") +
                    ": progress will not be kept");
            return Outcome::ReadOnly;
        }
        return Outcome::Sound;
    }
    std::string why;
    if (missing) {
        if (!placeTemplate(path, templatePath, why)) {
            logLine(base + " is missing and " + why + ": progress will not be kept");
            return Outcome::Unrepaired;
        }
        logLine(base + " was missing: started from the package's empty one");
        return Outcome::Placed;
    }
    const std::string aside = damagedPath(path);
    fs::rename(path, aside, error);
    if (error) {
        logLine(base + " is damaged (" + damage + ") and cannot be moved aside (" +
                error.message() + "): progress will not be kept");
        return Outcome::Unrepaired;
    }
    if (!placeTemplate(path, templatePath, why)) {
        logLine(base + " was damaged (" + damage + "), kept as " + aside + ", and " + why +
                ": progress will not be kept");
        return Outcome::Unrepaired;
    }
    logLine(base + " was damaged (" + damage + "): kept as " + aside +
            " and started from the package's empty one");
    return Outcome::Replaced;
}
