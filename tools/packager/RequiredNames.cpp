/*
 * Builds the list of package paths and archive entries from fixed tables and from the locations of
 * the stages. requiredNames starts with the single files, adds the names of each distinct location
 * through levelFolderNames, and ends with the interface, background and sound files. The content
 * kind set here tells whether a name has to decode as a picture or merely exist with some content.
 */
#include "RequiredNames.hpp"

#include "ItemLayout.hpp"
#include "LocalizedStrings.hpp"
#include "ProgressTemplate.hpp"
#include "tools/packageformat/PackageConfig.hpp"
#include "tools/packageformat/StageList.hpp"

#include <set>

namespace pkg {

namespace {

// images and sheets the screens load directly from the package, and the window's icon
const char* const kInterfaceFiles[] = {"main_menu_buttons.plist",
                                       "main_menu_background.png",
                                       "point.plist",
                                       "sound.png",
                                       "buttons.plist",
                                       "menu_background.plist",
                                       "cancel.png",
                                       "loading.png",
                                       "ok.png",
                                       "point.png",
                                       "find_background.png",
                                       "star.png",
                                       "hint_button.png",
                                       "hint_energy.png",
                                       "leaderboard.png",
                                       "menu_background.png",
                                       "icon.png"};

// Stems only: requiredNames adds ".bn" for the archive and ".jpg" for the entry inside it.
const char* const kBackgroundArchives[] = {"main_menu_background", "game_scene_background",
                                           "level_menu_background"};

const char* const kSoundFiles[] = {"mfx/found.mp3", "mfx/hint.mp3", "mfx/levelcomplete.mp3",
                                   "mfx/music.mp3"};

// Goes by the ending alone and is case-sensitive, so "star.png" is an image and "STAR.PNG" is not.
bool isImageName(const std::string& name) {
    const auto endsWith = [&name](const std::string& tail) {
        // The length is tested first, since for a name shorter than the tail the unsigned
        // subtraction would wrap round.
        return name.size() >= tail.size() &&
               name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    return endsWith(".png") || endsWith(".jpg");
}

} // namespace

// Gives two names for the location itself and two per item, so 21 items make 2 + 42 = 44 names.
std::vector<RequiredName> levelFolderNames(const std::string& location) {
    const std::string folder = "levels/" + location + "/";
    std::vector<RequiredName> names = {
        {folder + "icon.bn", "icon.jpg", ContentKind::Image},
        {folder + "background.bn", "background.jpg", ContentKind::Image}};
    for (int id = 0; id < kItemsPerLocation; ++id) {
        const std::string n = std::to_string(id);
        names.push_back({folder + "item_" + n + ".bn", "item_" + n + ".png", ContentKind::Image});
        names.push_back({folder + "find_" + n + ".bn", "find_" + n + ".png", ContentKind::Image});
    }
    return names;
}

std::vector<RequiredName> requiredNames(const std::vector<StageEntry>& stages) {
    std::vector<RequiredName> names = {{kStringsFileName, "", ContentKind::Other},
                                       {kFontFileName, "", ContentKind::Other},
                                       {kFontLicenceName, "", ContentKind::Other},
                                       {kProgressTemplateName, "", ContentKind::Other},
                                       {pf::kPackageConfigName, "", ContentKind::Other},
                                       {pf::kStageListPath, "", ContentKind::Other}};
    std::set<std::string> locations;
    for (const StageEntry& stage : stages) {
        for (const StageLevel& level : stage.levels) {
            // The insertion fails for a location already seen, so levels that share a folder add
            // its names once, at the first level that uses it.
            if (!locations.insert(level.location).second) {
                continue;
            }
            // The list is a temporary that lives until the loop ends, so its strings can be moved
            // out.
            for (RequiredName& name : levelFolderNames(level.location)) {
                names.push_back(std::move(name));
            }
        }
    }
    for (const char* file : kInterfaceFiles) {
        // The table mixes pictures with ".plist" sheets, which cannot be decoded and so are listed
        // as Other.
        names.push_back({file, "", isImageName(file) ? ContentKind::Image : ContentKind::Other});
    }
    for (const char* archive : kBackgroundArchives) {
        // "main_menu_background" becomes main_menu_background.bn holding main_menu_background.jpg,
        // separate from the plain main_menu_background.png of the interface table.
        names.push_back(
            {std::string(archive) + ".bn", std::string(archive) + ".jpg", ContentKind::Image});
    }
    for (const char* file : kSoundFiles) {
        names.push_back({file, "", ContentKind::Other});
    }
    return names;
}

} // namespace pkg
