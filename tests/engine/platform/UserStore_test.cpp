/*
 * Checks that a key/value store survives being written to a file and read back, and that damaged
 * or foreign files yield nothing instead of wrong values. The tests share one singleton store,
 * which the fixture points at a path in a temporary directory before each test. Values go through
 * set, flush, restart and get; setting the path again plays the part of a new process, because it
 * drops unflushed values and reads the file afresh. The last test forks children, kills them while
 * they write and inspects what is left on disk.
 */
#include "engine/platform/AppIdentity.hpp"
#include "engine/platform/UserStore.hpp"
#include "tests/support/TempDir.hpp"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using eng::UserStore;

namespace {

// Binary mode keeps carriage returns and zero bytes as they are on disk. A file that cannot be
// opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Points the store at a fresh file for each test.
class UserStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mPath = mDir.path() + "user-store.txt";
        store().setFilePath(mPath);
    }
    static UserStore& store() { return UserStore::getInstance(); }
    /// What a new run of the game would read.
    void restart() { store().setFilePath(mPath); }

    TempDir mDir;
    std::string mPath;
};

} // namespace

TEST_F(UserStoreTest, ValuesRoundTripThroughTheFile) {
    // The samples hold what a text format could trip over: line breaks, equals signs, an empty key
    // and text shaped like the format's own length line. The byte sample passes its length, 9,
    // because a string built from the literal alone would stop at the leading zero byte.
    const std::pair<std::string, std::string> texts[] = {
        {"plain", "value"},
        {"line\nbreak", "two\nlines\n"},
        {"a=b", "=="},
        {"", "empty key"},
        {"empty value", ""},
        {"bytes", std::string("\0\r\n\xff end\n", 9)},
        {"42 7", "looks like a length line\n3 4\n"},
    };
    for (const auto& [key, value] : texts) {
        store().setStringForKey(key, value);
    }
    store().setBoolForKey("sound", false);
    store().setBoolForKey("first.play", true);
    ASSERT_TRUE(store().flush());

    restart();
    for (const auto& [key, value] : texts) {
        EXPECT_EQ(store().getStringForKey(key, "default"), value) << key;
    }
    // Each default is the opposite of the stored value, so a lost key cannot pass by luck.
    EXPECT_FALSE(store().getBoolForKey("sound", true));
    EXPECT_TRUE(store().getBoolForKey("first.play", false));
    EXPECT_EQ(store().getStringForKey("sound", ""), "false") << "a boolean key reads as text";
}

TEST_F(UserStoreTest, DefaultsApplyToAbsentKeysAndNonBooleans) {
    EXPECT_TRUE(store().getBoolForKey("absent", true));
    EXPECT_FALSE(store().getBoolForKey("absent", false));
    EXPECT_EQ(store().getStringForKey("absent", "d"), "d");
    store().setStringForKey("word", "maybe");
    EXPECT_TRUE(store().getBoolForKey("word", true));
    EXPECT_FALSE(store().getBoolForKey("word", false));
}

TEST_F(UserStoreTest, UnflushedValuesAreLostOnRestart) {
    store().setBoolForKey("sound", true);
    ASSERT_TRUE(store().flush());
    store().setBoolForKey("sound", false);
    restart();
    EXPECT_TRUE(store().getBoolForKey("sound", false));
}

TEST_F(UserStoreTest, MissingOrCorruptFilesReadAsEmpty) {
    store().setStringForKey("key", "value");
    store().setStringForKey("other", "x");
    ASSERT_TRUE(store().flush());
    const std::string good = readFile(mPath);

    // A record is a line with the key and value lengths, then key and value run together. So 999
    // claims more bytes than follow, 5 leaves an X where the line break belongs, the row of nines
    // overflows 64 bits, and two records share the key "a".
    const std::string corruptions[] = {
        good.substr(0, good.size() - 1),
        good.substr(0, good.size() / 2),
        "",
        "garbage\n",
        good + "trailing",
        "engine-app user store 1\n3 999\nkeyvalue\nend\n",
        "engine-app user store 1\n3 5\nkeyvalueX\nend\n",
        "engine-app user store 1\n99999999999999999999999 1\nk\nend\n",
        "engine-app user store 1\n1 1\nab\n1 1\nac\nend\n",
        "engine-app user store 2\nend\n",
    };
    for (const std::string& bad : corruptions) {
        std::ofstream(mPath, std::ios::binary | std::ios::trunc) << bad;
        restart();
        EXPECT_EQ(store().getStringForKey("key", "none"), "none") << bad;
        // A cut in the middle can leave an earlier record whole, so both keys are asked for: one
        // fault must discard the entire file.
        EXPECT_EQ(store().getStringForKey("other", "none"), "none") << bad;
    }
    std::remove(mPath.c_str());
    restart();
    EXPECT_EQ(store().getStringForKey("key", "none"), "none");
    store().setStringForKey("key", "back");
    EXPECT_TRUE(store().flush()) << "a corrupt or missing file is replaced by the next flush";
}

TEST_F(UserStoreTest, TheFileNamesItsApplicationAndNoOtherReadsIt) {
    const eng::AppIdentity neutral = eng::AppIdentity::get();
    eng::AppIdentity tiles;
    tiles.name = "tile-game";
    eng::AppIdentity::set(tiles);
    store().setStringForKey("key", "tiles");
    ASSERT_TRUE(store().flush());
    const std::string written = readFile(mPath);
    EXPECT_EQ(written.substr(0, written.find('\n') + 1), "tile-game user store 1\n");
    restart();
    EXPECT_EQ(store().getStringForKey("key", "none"), "tiles");

    // The identity is global, so putting the first one back serves later tests as well as making
    // the file foreign here.
    eng::AppIdentity::set(neutral);
    restart();
    EXPECT_EQ(store().getStringForKey("key", "none"), "none") << "another application's store";
}

TEST_F(UserStoreTest, FlushFailureKeepsTheOldFile) {
    store().setStringForKey("key", "old");
    ASSERT_TRUE(store().flush());
    store().setFilePath(mDir.path() + "no/such/dir/store.txt");
    store().setStringForKey("key", "new");
    EXPECT_FALSE(store().flush());
    restart();
    EXPECT_EQ(store().getStringForKey("key", ""), "old");
}

// A child rewrites a large store again and again and is killed at random moments; the file
// must then hold one complete generation, never a mix or a torn write.
TEST_F(UserStoreTest, KillDuringFlushNeverLeavesABrokenFile) {
    // 200 values of about 2000 bytes make some 400 kB per generation, enough for a kill to land
    // inside a write.
    constexpr int keys = 200;
    const std::string filler(2000, 'v');
    // Every value starts with its generation number, so records from two generations in one file
    // would show up as a mismatch.
    auto writeGeneration = [&](int generation) {
        for (int k = 0; k < keys; ++k) {
            store().setStringForKey("key" + std::to_string(k),
                                    std::to_string(generation) + "\n" + filler);
        }
        store().setStringForKey("generation", std::to_string(generation));
        return store().flush();
    };
    ASSERT_TRUE(writeGeneration(0));

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    int highest = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child has its own copy of the store and never leaves this loop, so it cannot run
            // on into the rest of the test.
            for (int generation = highest + 1;; ++generation) {
                writeGeneration(generation);
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        restart();
        const std::string generationText = store().getStringForKey("generation", "");
        ASSERT_FALSE(generationText.empty()) << "round " << round << ": the file reads as empty";
        const int generation = std::stoi(generationText);
        // Equal is allowed: a child killed before its first flush completes leaves the previous
        // generation in place.
        EXPECT_GE(generation, highest) << "round " << round << ": an older content came back";
        for (int k = 0; k < keys; ++k) {
            ASSERT_EQ(store().getStringForKey("key" + std::to_string(k), ""),
                      generationText + "\n" + filler)
                << "round " << round << " key " << k;
        }
        highest = generation;
    }
}
