/*
 * Checks the score from the native entry down to the completed rows in SQLite, with a database
 * path that comes from Java. One test polls the count from eight Java threads while rows are
 * written; the other keeps the database in a folder whose name needs a surrogate pair. Both hand
 * over the path first, then initialize DBManager, write and compare. At the end they set the path
 * to null and initialize again, so that later tests do not work on this temporary file.
 */
#include "Classes/HostPlatform.hpp"
#include "Classes/db/DBManager.hpp"
#include "TestVm.hpp"
#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>
#include <vector>

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);
extern "C" jint Java_com_corvantis_utils_ScoreUtility_getScore(JNIEnv* env, jclass type);

namespace {

/// An empty progress file like the package's template, in a directory of its own, in the
/// folder `folder` inside it when one is given.
class ProgressTemplate {
  public:
    // The folder is joined as plain text, so it must bring its own trailing slash.
    explicit ProgressTemplate(const std::string& folder = "") {
        // SQLite takes a file of zero bytes as an empty database, so the table can be created in
        // it directly.
        mPath = mDir.write(folder + "progress.sqlite", "");
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(mPath.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db,
                               "create table hidden_objects (h_id integer primary key, "
                               "h_active integer not null)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    const std::string& path() const { return mPath; }

  private:
    TempDir mDir;
    std::string mPath;
};

// The assertions need a function returning void, and a failure leaves only this helper: the
// calling test goes on.
void callStatic(JNIEnv* env, const char* type, const char* name, const char* signature,
                jvalue* args = nullptr) {
    jclass found = env->FindClass(type);
    ASSERT_NE(found, nullptr) << type;
    jmethodID method = env->GetStaticMethodID(found, name, signature);
    ASSERT_NE(method, nullptr) << name;
    // This form takes its arguments as an array of jvalue, so one helper serves methods that take
    // an int or a string.
    env->CallStaticVoidMethodA(found, method, args);
    env->DeleteLocalRef(found);
}

// Ends the polling and returns what was seen: one line for each thread, its counts in the order
// they were read.
std::string stopProbe(JNIEnv* env) {
    jclass probe = env->FindClass("com/corvantis/test/ScoreProbe");
    jmethodID stop = env->GetStaticMethodID(probe, "stop", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(probe, stop));
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // Copied now, because chars is no longer valid once released.
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(probe);
    return result;
}

} // namespace

// Completed and skipped rows are written on this thread while eight Java threads ask the
// score through the native entry: rows are only added and completed ones never undone, so
// each thread must see a count that never falls and never passes the completed rows.
TEST(JniScore, EightJavaThreadsSeeOnlyCountsThatWereTrue) {
    JNIEnv* env = testEnv();
    ASSERT_EQ(JNI_OnLoad(testVm(), nullptr), 0x00010004);
    jclass score = env->FindClass("com/corvantis/utils/ScoreUtility");
    ASSERT_NE(score, nullptr);
    // The struct's fields are plain char pointers, hence the casts; "()I" means no arguments and
    // an int result. Registering binds the Java method straight to the function, with no lookup by
    // name in a loaded library.
    JNINativeMethod entry{const_cast<char*>("getScore"), const_cast<char*>("()I"),
                          reinterpret_cast<void*>(&Java_com_corvantis_utils_ScoreUtility_getScore)};
    ASSERT_EQ(env->RegisterNatives(score, &entry, 1), JNI_OK);
    env->DeleteLocalRef(score);

    ProgressTemplate progress;
    jstring path = env->NewStringUTF(progress.path().c_str());
    jvalue pathArg;
    pathArg.l = path;
    callStatic(env, "com/corvantis/test/Calls", "setDbFile", "(Ljava/lang/String;)V", &pathArg);
    DBManager::shutdown();
    DBManager::initialize();
    // Starting from zero means the counts seen later come from the rows written below.
    ASSERT_EQ(DBManager::activeCount(), 0);

    jvalue threads;
    threads.i = 8;
    // The threads start before the first row is written, so their reads overlap the writes.
    callStatic(env, "com/corvantis/test/ScoreProbe", "start", "(I)V", &threads);
    constexpr int kRows = 120;
    int completed = 0;
    for (int id = 0; id < kRows; ++id) {
        // Each third id, from 0 on, is a skipped row: ids 0 to 119 give 40 skipped and 80
        // completed.
        const int active = id % 3 == 0 ? 0 : 1;
        DBManager::createItem(id, active);
        completed += active;
    }
    const std::string seen = stopProbe(env);
    ASSERT_EQ(DBManager::activeCount(), completed);

    std::istringstream lines(seen);
    std::string line;
    int threadCount = 0;
    while (std::getline(lines, line)) {
        ++threadCount;
        std::istringstream values(line);
        int value = 0;
        // Starting at 0 also rejects a negative first count. A line such as 0 3 3 5 passes, while
        // 0 3 2 fails at the 2.
        int last = 0;
        int count = 0;
        while (values >> value) {
            ASSERT_GE(value, last) << "thread " << threadCount << " saw the score fall";
            ASSERT_LE(value, completed) << "thread " << threadCount;
            last = value;
            ++count;
        }
        // An empty line would pass the loop with nothing compared, so each thread must have read
        // at least one count.
        EXPECT_GT(count, 0) << "thread " << threadCount << " never asked";
    }
    EXPECT_EQ(threadCount, 8);

    jvalue none;
    none.l = nullptr;
    // The path is cleared before DBManager starts again, so that it does not come back up on this
    // test's file.
    callStatic(env, "com/corvantis/test/Calls", "setDbFile", "(Ljava/lang/String;)V", &none);
    env->DeleteLocalRef(path);
    DBManager::shutdown();
    DBManager::initialize();
    takeCalls();
}

// The host hands the database path as a Java string; a folder outside the basic plane
// must reach SQLite as the same folder, or progress is silently lost.
TEST(JniScore, ProgressIsKeptUnderAFolderOutsideTheBasicPlane) {
    JNIEnv* env = testEnv();
    ASSERT_EQ(JNI_OnLoad(testVm(), nullptr), 0x00010004);
    ProgressTemplate progress("\xF0\x9F\x98\x80/");
    // The folder's single character becomes the units D83D DE00 here, and NewString passes them on
    // as they stand.
    const std::u16string utf16 = std::filesystem::path(progress.path()).u16string();
    jstring path = env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                  static_cast<jsize>(utf16.size()));
    jvalue pathArg;
    pathArg.l = path;
    callStatic(env, "com/corvantis/test/Calls", "setDbFile", "(Ljava/lang/String;)V", &pathArg);
    DBManager::initialize();
    EXPECT_NO_THROW(DBManager::createItem(7, 1));
    // The template holds no rows, so a count of 1 can only come from the row just written.
    EXPECT_EQ(DBManager::activeCount(), 1);

    jvalue none;
    none.l = nullptr;
    callStatic(env, "com/corvantis/test/Calls", "setDbFile", "(Ljava/lang/String;)V", &none);
    env->DeleteLocalRef(path);
    DBManager::initialize();
    takeCalls();
}
