#include "Classes/GameApplication.hpp"
#include "Classes/menu/GameMenu.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "TestVm.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Ref.hpp"
#include "engine/platform/AppIdentity.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/NotificationCenter.hpp"
#include "engine/platform/UserStore.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/scene/Scene.hpp"
#include "jni/NativeHost.hpp"
#include "tests/support/TempDir.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);
extern "C" void Java_com_corvantis_host_GameRenderer_nativeInit(JNIEnv* env, jobject renderer,
                                                                jint width, jint height);

namespace {

/// Counts the posts of one notification.
class PostCounter : public eng::Ref {
  public:
    bool init() { return true; }
    void onPost(eng::Ref*) { ++posts; }
    int posts = 0;
};

} // namespace

// The whole life of the renderer entry in one process, as the host drives it: load, first
// surface, frames, background and back, a re-created surface.
TEST(GlNativeHost, FirstSurfaceLaunchesOnceAndLaterSurfacesOnlyRestore) {
    JNIEnv* env = testEnv();
    TempDir data; // the preferences of a first run, away from the player's own
    eng::UserStore::getInstance().setFilePath(data.file("user-store.txt"));
    eng::FileUtils::getInstance().setPackageRoot(HO_PACKAGE_DIR);
    ASSERT_EQ(JNI_OnLoad(testVm(), nullptr), 0x00010004);
    takeCalls();
    NativeHost& host = NativeHost::getInstance();
    eng::HostGlue& glue = host.getGlue();
    ASSERT_TRUE(glue.openSurface(480, 320, false)) << glue.getError();
    // loading handed the engine the game's names before the window opened
    EXPECT_STREQ(SDL_GetWindowTitle(glue.getSurface().getWindow()), "Hidden Objects");
    EXPECT_EQ(eng::AppIdentity::get().dataDirVariable, "HIDDEN_OBJECTS_DATA_DIR");
    EXPECT_EQ(eng::AppIdentity::get().dataFolderName, "hidden-objects");
    EXPECT_EQ(eng::AppIdentity::get().name, "hidden-objects");
    const eng::Size pixels = glue.getSurface().getDrawableSize();

    Java_com_corvantis_host_GameRenderer_nativeInit(env, nullptr, static_cast<jint>(pixels.width),
                                                    static_cast<jint>(pixels.height));
    GameApplication* application = host.getApplication();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(eng::Application::getInstance(), application);
    eng::Director* director = eng::Director::getInstance();
    EXPECT_EQ(director->getWinSize(), eng::Size(480, 320));
    EXPECT_EQ(director->getAnimationInterval(), 0.016666666666666666);
    EXPECT_FALSE(director->isDisplayStats());
    eng::Scene* scene = director->getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<GameMenu*>(scene->getChildren()->at<eng::Node>(0)), nullptr)
        << "the main menu is the first screen";
    // launching asked the host for the banner, then for the database, in that order; the
    // main menu's bar then asked for a leaderboard
    EXPECT_EQ(takeCalls(), "AdsUtility.getAdsHeight main\nDBUtility.getDBFile\n"
                           "ScoreUtility.isLeaderboardAvailable");
    EXPECT_FLOAT_EQ(GlobalUtility::heightAds(), 48.5f);
    EXPECT_NE(ResourceContainer::mResources, nullptr) << "launching fills the image registry";
    EXPECT_TRUE(SettingsManager::prefsById(0)) << "launching creates the preferences";

    glue.frame(1.0f / 60.0f);
    glue.pause();
    EXPECT_TRUE(director->isPaused());
    EXPECT_FALSE(director->isAnimating());
    glue.resume();
    EXPECT_FALSE(director->isPaused());
    EXPECT_TRUE(director->isAnimating());

    eng::RefPtr<PostCounter> counter = eng::create<PostCounter>();
    eng::NotificationCenter::getInstance().addObserver(
        counter, eng::objectHandler(&PostCounter::onPost), "event_come_to_foreground", nullptr);
    const unsigned int generation = eng::GLStateCache::getInstance().getContextGeneration();
    for (int surface = 2; surface <= 3; ++surface) {
        glue.getSurface().loseContext();
        ASSERT_TRUE(glue.getSurface().recreateContext()) << glue.getSurface().getError();
        Java_com_corvantis_host_GameRenderer_nativeInit(
            env, nullptr, static_cast<jint>(pixels.width), static_cast<jint>(pixels.height));
        EXPECT_EQ(host.getApplication(), application) << "surface " << surface;
        EXPECT_EQ(director->getRunningScene(), scene) << "surface " << surface;
        EXPECT_EQ(counter->posts, surface - 1) << "surface " << surface;
        EXPECT_EQ(eng::GLStateCache::getInstance().getContextGeneration(),
                  generation + static_cast<unsigned int>(surface - 1));
        EXPECT_EQ(takeCalls(), "") << "no service is created again";
        glue.frame(1.0f / 60.0f);
    }
    eng::NotificationCenter::getInstance().removeAllObservers(counter);
    // the packaged effects stay loaded for the game's whole life; let them go for the leak check
    eng::AudioEngine::getInstance().end();
}
