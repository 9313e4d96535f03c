#include "TestVm.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/UserStore.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/script/ScriptPlayer.hpp"
#include "jni/NativeHost.hpp"
#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);
extern "C" void Java_com_corvantis_host_GameRenderer_nativeInit(JNIEnv* env, jobject renderer,
                                                                jint width, jint height);

namespace {

/// HO_SOAK_LEVELS, or a few levels when it is not set.
int soakLevels() {
    const char* levels = std::getenv("HO_SOAK_LEVELS");
    return levels ? std::atoi(levels) : 3;
}

/// Where the recording host says the progress database lies.
void setDatabasePath(JNIEnv* env, const std::string& path) {
    jclass calls = env->FindClass("com/corvantis/test/Calls");
    ASSERT_NE(calls, nullptr);
    jfieldID field = env->GetStaticFieldID(calls, "dbFile", "Ljava/lang/String;");
    ASSERT_NE(field, nullptr);
    env->SetStaticObjectField(calls, field, env->NewStringUTF(path.c_str()));
}

} // namespace

// Levels played one after another through the library's entries and the playing commands,
// at 800 x 480 with the recording host's banner, where the menu buttons lie as below. A process of
// its own, so that the asan preset's leak checker sees what every level left behind;
// scripts/reliability/soak.sh asan runs it with HO_SOAK_LEVELS=100.
TEST(GlSoak, LevelsPlayedOneAfterAnotherThroughTheLibrary) {
    JNIEnv* env = testEnv();
    TempDir data;
    setDatabasePath(env, data.file("progress.sqlite"));
    eng::UserStore::getInstance().setFilePath(data.file("user-store.txt"));
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setPackageRoot(HO_PACKAGE_DIR);
    files.setWritablePath(data.path());
    ASSERT_EQ(JNI_OnLoad(testVm(), nullptr), 0x00010004);
    eng::HostGlue& glue = NativeHost::getInstance().getGlue();
    ASSERT_TRUE(glue.openSurface(800, 480, false)) << glue.getError();
    Java_com_corvantis_host_GameRenderer_nativeInit(env, nullptr, 800, 480);

    // play (the first play goes straight into level 1), then each level found whole and
    // left through the level-complete menu's next
    const int levels = soakLevels();
    std::string script = "wait 10\ntap 400 150\nwait 90\n";
    for (int i = 0; i < levels; ++i) {
        script += "find-all\nwait 150\ntap 460 349\nwait 90\n";
    }
    script += "left " + data.file("left.json") + "\n";
    const std::string scriptPath = data.write("soak.txt", script);
    eng::ScriptPlayer player(glue);
    ASSERT_TRUE(player.runFile(scriptPath)) << player.getError();

    std::ifstream left(data.file("left.json"));
    const nlohmann::json after = nlohmann::json::parse(left);
    EXPECT_FALSE(after["levelId"].is_null()) << "a level is on screen after " << levels;
    EXPECT_FALSE(after["left"].empty());
    NativeHost::getInstance().shutdown();
    // the packaged effects stay loaded for the game's whole life; let them go for the leak check
    eng::AudioEngine::getInstance().end();
}
