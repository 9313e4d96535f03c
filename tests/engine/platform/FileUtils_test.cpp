/*
 * Checks how eng::FileUtils joins paths, reads files and chooses the writable directory. The tests
 * share process-wide state: the FileUtils instance, the application identity and the environment.
 * Environment changes are therefore undone by a scoped helper, and the identity is put back by the
 * test that replaces it. Expected directories end in a slash, so a file name can be appended
 * directly.
 */
#include "engine/platform/FileUtils.hpp"
#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>

using eng::FileUtils;

namespace {

/// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
  public:
    // A null value removes the variable, while an empty string sets it to nothing. The name is
    // kept as a pointer and must outlive the object, which string literals do.
    ScopedEnv(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name)) {
            // Copied at once, because the text getenv returns may change when the variable is set.
            mOld = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // A variable that was absent before is removed again and not left empty.
        if (mOld) {
            ::setenv(mName, mOld->c_str(), 1);
        } else {
            ::unsetenv(mName);
        }
    }

  private:
    const char* mName;
    std::optional<std::string> mOld;
};

} // namespace

TEST(FileUtils, FullPathJoinsPackageRootUnlessAbsolute) {
    FileUtils& files = FileUtils::getInstance();
    files.setPackageRoot("/opt/game/package");
    EXPECT_EQ(files.getPackageRoot(), "/opt/game/package/");
    EXPECT_EQ(files.fullPathForFilename("levels/stages.xml"),
              "/opt/game/package/levels/stages.xml");
    EXPECT_EQ(files.fullPathForFilename("/etc/hosts"), "/etc/hosts");
    // A root that already ends in a slash must not gain a second one.
    files.setPackageRoot("/opt/game/package/");
    EXPECT_EQ(files.fullPathForFilename("a.png"), "/opt/game/package/a.png");
}

TEST(FileUtils, ReadsFilesPastTheSizeTheirStatusGives) {
    // the kernel reports a size of 0 for this file, which still holds the command line
    const auto data = FileUtils::getInstance().getFileData("/proc/self/cmdline");
    ASSERT_TRUE(data.has_value());
    // Read again through a standard stream as an independent reference.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(std::string(data->begin(), data->end()), expected);
}

TEST(FileUtils, ReadsWholeFilesAndRejectsMissingOnesAndDirectories) {
    TempDir dir;
    // The length is given because the text contains a zero byte; without it the string would end
    // after "head".
    std::string binary("head\0\xff\ntail", 11);
    binary += std::string(100000, 'x'); // past any single read buffer
    const std::string path = dir.write("data.bin", binary);
    const std::string empty = dir.write("empty.txt", "");
    FileUtils& files = FileUtils::getInstance();

    const auto data = files.getFileData(path);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(std::string(data->begin(), data->end()), binary);
    EXPECT_TRUE(files.isFileExist(path));

    // An empty file is a success with no bytes, which callers can tell from the missing value of a
    // failed read.
    const auto none = files.getFileData(empty);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());

    // a FIFO without a writer: refused at once, where a blocking open would wait forever
    const std::string fifo = dir.path() + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& bad : {dir.path() + "missing.txt", dir.path(), std::string(), fifo}) {
        EXPECT_FALSE(files.getFileData(bad).has_value()) << bad;
        EXPECT_FALSE(files.isFileExist(bad)) << bad;
    }
}

TEST(FileUtils, WritablePathFollowsTheIdentitysRuleInOrder) {
    eng::AppIdentity tiles;
    tiles.dataFolderName = "tile-game";
    tiles.dataDirVariable = "TILE_GAME_DATA_DIR";
    // Same folder name but no variable to consult, so TILE_GAME_DATA_DIR must be ignored even when
    // it is set.
    eng::AppIdentity noVariable = tiles;
    noVariable.dataDirVariable.clear();
    struct Case {
        const eng::AppIdentity& identity;
        const char* dataDir;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // The identity's variable wins and is used as it stands, without the folder name. Next comes
    // XDG_DATA_HOME, then .local/share under HOME, both with the folder name added. An empty
    // variable counts as unset, so "" falls through to the next rule.
    const Case cases[] = {
        {tiles, "/srv/ho", "/x/data", "/home/p", "/srv/ho/"},
        {tiles, "/srv/ho/", nullptr, "/home/p", "/srv/ho/"},
        {tiles, "", "/x/data", "/home/p", "/x/data/tile-game/"},
        {tiles, nullptr, "/x/data/", "/home/p", "/x/data/tile-game/"},
        {tiles, nullptr, "", "/home/p", "/home/p/.local/share/tile-game/"},
        {tiles, nullptr, nullptr, "/home/p/", "/home/p/.local/share/tile-game/"},
        {noVariable, "/srv/ho", "/x/data", "/home/p", "/x/data/tile-game/"},
        {noVariable, "/srv/ho", nullptr, "/home/p", "/home/p/.local/share/tile-game/"},
    };
    for (const Case& c : cases) {
        ScopedEnv dataDir("TILE_GAME_DATA_DIR", c.dataDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(FileUtils::writablePathFromEnvironment(c.identity), c.expected)
            << c.expected << (c.identity.dataDirVariable.empty() ? " (no variable)" : "");
    }
}

TEST(FileUtils, WritablePathIsCreatedAndOverridable) {
    TempDir dir;
    FileUtils& files = FileUtils::getInstance();
    // A copy of the current identity, put back at the end so that later tests see it unchanged.
    const eng::AppIdentity neutral = eng::AppIdentity::get();
    eng::AppIdentity tiles;
    tiles.dataFolderName = "tile-game";
    tiles.dataDirVariable = "TILE_GAME_DATA_DIR";
    eng::AppIdentity::set(tiles);
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir.path() + "xdg").c_str());
        // Removed because this variable would take precedence over XDG_DATA_HOME.
        ScopedEnv dataDir("TILE_GAME_DATA_DIR", nullptr);
        const std::string path = files.getWritablePath();
        EXPECT_EQ(path, dir.path() + "xdg/tile-game/");
        EXPECT_TRUE(std::filesystem::is_directory(path));
    }
    files.setWritablePath(dir.path() + "override/deep");
    EXPECT_EQ(files.getWritablePath(), dir.path() + "override/deep/");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "override/deep"));
    // An empty path cancels the override, so the environment decides again.
    files.setWritablePath("");
    ScopedEnv dataDir("TILE_GAME_DATA_DIR", (dir.path() + "env").c_str());
    EXPECT_EQ(files.getWritablePath(), dir.path() + "env/");
    eng::AppIdentity::set(neutral);
}
