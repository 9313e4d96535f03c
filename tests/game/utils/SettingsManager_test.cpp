/*
 * Follows the preferences from SettingsManager into the UserStore file and back. On initialize, a
 * key absent from the store is given true, and one already there keeps its value. The tests act
 * out a new process by shutting the manager down, setting the store's file path again, which makes
 * it read the file, and initializing anew.
 */
#include "Classes/utils/SettingsManager.hpp"
#include "engine/base/String.hpp"
#include "engine/platform/UserStore.hpp"
#include "tests/support/TempDir.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

/// A real store file in a temporary data directory; `restart` is a new process reading it.
class SettingsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { store().setFilePath(path()); }
    void TearDown() override { forget(); }

    static eng::UserStore& store() { return eng::UserStore::getInstance(); }
    std::string path() const { return mDir.file("user-store.txt"); }
    // The path must be set before initialize: the manager decides from the store's content which
    // keys still need their first value.
    void restart() {
        forget();
        store().setFilePath(path());
        SettingsManager::initialize();
    }
    static void forget() { SettingsManager::shutdown(); }

    TempDir mDir;
};

} // namespace

TEST_F(SettingsManagerTest, FirstRunStoresEveryPreferenceTrueAndFlushes) {
    // The file must not exist yet, or its appearance below would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(path()));
    SettingsManager::initialize();
    EXPECT_STREQ(SettingsManager::keyById(0)->getCString(), "sound");
    EXPECT_STREQ(SettingsManager::keyById(1)->getCString(), "first.play");
    EXPECT_TRUE(SettingsManager::prefsById(0));
    EXPECT_TRUE(SettingsManager::prefsById(1));
    EXPECT_TRUE(std::filesystem::exists(path())) << "the first start flushes the store";

    // a new process reads them back from the file
    store().setFilePath(path());
    // The fallback is false, so a true can come only from the file.
    EXPECT_TRUE(store().getBoolForKey("sound", false));
    EXPECT_TRUE(store().getBoolForKey("first.play", false));
}

TEST_F(SettingsManagerTest, StoredValuesSurviveRestarts) {
    struct Case {
        const char* name;
        bool soundBefore;
        bool firstPlayBefore;
    };
    const Case cases[] = {
        {"sound off kept", false, true},
        {"first play cleared kept", true, false},
        {"both off kept", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the file the restart counts as a first run, so values from the previous case
        // cannot leak into this one.
        std::filesystem::remove(path());
        restart();
        SettingsManager::setPrefsById(0, c.soundBefore);
        SettingsManager::setPrefsById(1, c.firstPlayBefore);
        // Nothing is flushed by hand between setting and restarting, so the values have to reach
        // the file by the manager's own doing.
        restart();
        EXPECT_EQ(SettingsManager::prefsById(0), c.soundBefore);
        EXPECT_EQ(SettingsManager::prefsById(1), c.firstPlayBefore);
    }
}

TEST_F(SettingsManagerTest, AFalseWrittenBeforeTheFirstStartIsKept) {
    store().setBoolForKey("sound", false);
    // The restart reads the file again, so the value has to be on disk before it.
    ASSERT_TRUE(store().flush());
    restart();
    EXPECT_FALSE(SettingsManager::prefsById(0));
    // Shows that the first value is given key by key: "sound" was present and stays false, while
    // "first.play" was absent and becomes true.
    EXPECT_TRUE(SettingsManager::prefsById(1));
}

TEST_F(SettingsManagerTest, SetOnAnAbsentKeyWritesNothing) {
    SettingsManager::initialize();
    // a store emptied behind the manager's back, as a foreign or damaged file reads
    std::filesystem::remove(path());
    // Setting the path again with the file gone empties the store while the manager stays
    // initialized, so its keys are known but have no stored values.
    store().setFilePath(path());
    // A set changes only a key the store already holds; here it is dropped without an error.
    SettingsManager::setPrefsById(0, true);
    EXPECT_EQ(store().getStringForKey("sound", ""), "");
    EXPECT_FALSE(SettingsManager::prefsById(0)) << "an absent key reads as false";
    EXPECT_FALSE(std::filesystem::exists(path())) << "nothing was flushed";
    // An id that belongs to no preference gives a null key and reads as false, so callers of
    // keyById have to expect null.
    EXPECT_EQ(SettingsManager::keyById(7), nullptr);
    EXPECT_FALSE(SettingsManager::prefsById(7));
}
