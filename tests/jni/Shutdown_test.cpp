#include "Classes/db/DBManager.hpp"
#include "engine/platform/UserStore.hpp"
#include "tests/game/RecordingHost.hpp"
#include "tests/game/db/ProgressFile.hpp"
#include "tests/support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <jni.h>
#include <sstream>
#include <string>

extern "C" void Java_com_corvantis_host_NativeBridge_shutdown(JNIEnv* env, jclass bridge);

namespace {

/// Whether this process holds a file descriptor open on `path`.
bool isOpenHere(const std::string& path) {
    const std::filesystem::path wanted = std::filesystem::canonical(path);
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(fd.path(), error) == wanted) {
            return true;
        }
    }
    return false;
}

std::string contents(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

} // namespace

// The host calls the entry once the game has ended, before its process exits: what the
// game kept in memory reaches the store file, and the progress file is no longer held.
TEST(NativeShutdown, FlushesTheUserStoreAndClosesTheDatabase) {
    TempDir data;
    const std::string dbPath = data.file("progress.sqlite");
    { ProgressFile make(dbPath, true); }
    ScopedHost scoped;
    scoped.host.dbFile = dbPath;
    DBManager::shutdown();
    DBManager::initialize();
    DBManager::saveItem(3, 1);
    ASSERT_TRUE(isOpenHere(dbPath));
    eng::UserStore& store = eng::UserStore::getInstance();
    store.setFilePath(data.file("user-store.txt"));
    store.setBoolForKey("first.play", false);

    Java_com_corvantis_host_NativeBridge_shutdown(nullptr, nullptr);

    EXPECT_FALSE(isOpenHere(dbPath)) << "the database is closed";
    EXPECT_NE(contents(data.file("user-store.txt")).find("first.play"), std::string::npos)
        << "the store was written: " << contents(data.file("user-store.txt"));
    EXPECT_EQ(DBManager::activeCount(), 0) << "later queries fail quietly";
    DBManager::initialize();
    EXPECT_FALSE(isOpenHere(dbPath)) << "and nothing opens it again";
    ProgressFile check(dbPath, false);
    EXPECT_EQ(check.query("select * from hidden_objects"), std::vector<std::string>{"3|1"});
    DBManager::shutdown();
}
