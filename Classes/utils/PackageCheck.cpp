/*
 * Collects what is wrong with the installed package into one list of `manifest::Damage` and tells
 * the player once per check. `run` joins three sources: the configuration file, the package's list
 * and a trial of the archive password; `runLevel` uses a level folder's list alone. The password
 * trial comes last because it needs a configuration already read and the damages already found, so
 * that it tries only archives not reported yet. Both checks pass their list to `report` and return
 * it to the caller.
 */
#include "Classes/utils/PackageCheck.hpp"

#include "Classes/utils/PackageConfig.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/MessageBox.hpp"
#include "tools/archive/PasswordArchive.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr const char* kTitle = "Damaged installation";

std::string describe(const manifest::Damage& damage) {
    return damage.path + ": " + damage.problem;
}

// Compares whole paths exactly, so a damage must carry the path just as the package's list spells
// it.
bool named(const std::vector<manifest::Damage>& damages, const std::string& path) {
    return std::any_of(damages.begin(), damages.end(),
                       [&path](const manifest::Damage& damage) { return damage.path == path; });
}

// A well-formed password that is not the archives' own would leave every picture out without
// a word, so the smallest archives the list finds whole are opened with it. Opening checks
// one byte of the encryption header, which one wrong password in 256 passes: three archives
// miss one in 16 million, and none is read (a whole read of the smallest archive the root
// lists would cost milliseconds at every start).
constexpr std::size_t kArchivesTried = 3;

// Gives a damage only when an archive refuses the password; when nothing can be tried the result
// is empty, as it is when the password opens them.
std::optional<manifest::Damage> passwordDamage(const std::string& root,
                                               const std::vector<manifest::Damage>& damages) {
    // A list that is itself reported as damaged is no basis for choosing archives.
    if (named(damages, manifest::kManifestName)) {
        return std::nullopt;
    }
    const auto list =
        eng::FileUtils::getInstance().getFileData(root + "/" + manifest::kManifestName);
    const auto entries =
        list ? manifest::parseManifest(std::string(list->begin(), list->end())) : std::nullopt;
    if (!entries) {
        return std::nullopt;
    }
    std::vector<const manifest::Entry*> archives;
    for (const manifest::Entry& entry : *entries) {
        // The length test keeps `size() - 3` from wrapping around on short paths and leaves out a
        // bare ".bn"; "a.bn" has 4 characters and is compared from index 1.
        const bool archive =
            entry.path.size() > 3 && entry.path.compare(entry.path.size() - 3, 3, ".bn") == 0;
        if (archive && !named(damages, entry.path)) {
            archives.push_back(&entry);
        }
    }
    const std::size_t tried = std::min(archives.size(), kArchivesTried);
    // Only the first `tried` places need to be in order. With two archives `tried` is 2, with none
    // it is 0 and the loop below does not run. The pointers refer into `entries`, which must stay
    // unchanged until the loop is done.
    std::partial_sort(
        archives.begin(), archives.begin() + static_cast<std::ptrdiff_t>(tried), archives.end(),
        [](const manifest::Entry* a, const manifest::Entry* b) { return a->size < b->size; });
    for (std::size_t i = 0; i < tried; ++i) {
        const arc::PasswordArchive archive(root + "/" + archives[i]->path);
        const std::vector<std::string> names = archive.entryNames();
        // An archive without entries has nothing to open and is passed over. Other read errors are
        // not blamed on the password; the first WrongPassword ends the trial.
        if (!names.empty() && archive.opens(names.front(), PackageConfig::archivePassword()) ==
                                  arc::ReadError::WrongPassword) {
            return manifest::Damage{"package.conf",
                                    "archive_password does not open the archives (" +
                                        archives[i]->path + ": " +
                                        arc::describe(arc::ReadError::WrongPassword) + ")"};
        }
    }
    return std::nullopt;
}

void report(const std::vector<manifest::Damage>& damages) {
    if (damages.empty()) {
        return;
    }
    eng::FileUtils& files = eng::FileUtils::getInstance();
    std::string line = "hidden-objects: damaged package " + files.getPackageRoot() + ":";
    for (const manifest::Damage& damage : damages) {
        // Comparing addresses finds the first damage, which follows the colon after a blank; later
        // ones follow "; ", as in "...: a.bn: x; b.bn: y".
        line += (&damage == &damages.front() ? " " : "; ") + describe(damage);
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    eng::MessageBox::showMessageBox(PackageCheck::message(damages), kTitle);
}

} // namespace

std::vector<manifest::Damage> PackageCheck::run() {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    std::vector<manifest::Damage> damages;
    // Has to run before `problem` is asked, since `problem` does not read the file by itself.
    PackageConfig::initialize();
    if (!PackageConfig::problem().empty()) {
        damages.push_back({"package.conf", PackageConfig::problem()});
    }
    for (manifest::Damage& damage : manifest::checkPackage(files.getPackageRoot())) {
        damages.push_back(std::move(damage));
    }
    // Without a valid password there is nothing to try, and "package.conf" is already in the list.
    if (PackageConfig::problem().empty()) {
        if (auto damage = passwordDamage(files.getPackageRoot(), damages)) {
            // Goes to the front because the message box names only the first damage.
            damages.insert(damages.begin(), std::move(*damage));
        }
    }
    report(damages);
    return damages;
}

std::vector<manifest::Damage> PackageCheck::runLevel(const std::string& folder) {
    const std::vector<manifest::Damage> damages =
        manifest::checkFolder(eng::FileUtils::getInstance().getPackageRoot(), folder);
    report(damages);
    return damages;
}

// `front` needs at least one damage, which `report` ensures by returning early on an empty list.
// Three damages give the first one's text and "(and 2 more)".
std::string PackageCheck::message(const std::vector<manifest::Damage>& damages) {
    std::string text = "The game's files are damaged: " + describe(damages.front());
    if (damages.size() > 1) {
        text += " (and " + std::to_string(damages.size() - 1) + " more)";
    }
    return text + ". Reinstall the game to play it whole.";
}
