#include "Classes/utils/PackageCheck.hpp"

#include "Classes/utils/PackageConfig.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/MessageBox.hpp"

#include <cstdio>

namespace {

constexpr const char* kTitle = "Damaged installation";

std::string describe(const manifest::Damage& damage) {
    return damage.path + ": " + damage.problem;
}

void report(const std::vector<manifest::Damage>& damages) {
    if (damages.empty()) {
        return;
    }
    eng::FileUtils& files = eng::FileUtils::getInstance();
    std::string line = "hidden-objects: damaged package " + files.getPackageRoot() + ":";
    for (const manifest::Damage& damage : damages) {
        line += (&damage == &damages.front() ? " " : "; ") + describe(damage);
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    eng::MessageBox::showMessageBox(PackageCheck::message(damages), kTitle);
}

} // namespace

std::vector<manifest::Damage> PackageCheck::run() {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    std::vector<manifest::Damage> damages;
    PackageConfig::initialize();
    if (!PackageConfig::problem().empty()) {
        damages.push_back({"package.conf", PackageConfig::problem()});
    }
    for (manifest::Damage& damage : manifest::checkPackage(files.getPackageRoot())) {
        damages.push_back(std::move(damage));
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

std::string PackageCheck::message(const std::vector<manifest::Damage>& damages) {
    std::string text = "The game's files are damaged: " + describe(damages.front());
    if (damages.size() > 1) {
        text += " (and " + std::to_string(damages.size() - 1) + " more)";
    }
    return text + ". Reinstall the game to play it whole.";
}
