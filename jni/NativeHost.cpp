/*
 * Ties the process state to the host's lifecycle: loading installs identity and backend, the first
 * surface launches the application, and shutdown saves its data.
 */
#include "jni/NativeHost.hpp"

#include "Classes/GameApplication.hpp"
#include "Classes/GameIdentity.hpp"
#include "Classes/HostPlatform.hpp"
#include "Classes/db/DBManager.hpp"
#include "engine/platform/UserStore.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/HostGlue.hpp"

NativeHost& NativeHost::getInstance() {
    // never destroyed: JNI entries may still arrive while the process shuts down
    static NativeHost* instance = new NativeHost();
    return *instance;
}

NativeHost::NativeHost() = default;

NativeHost::~NativeHost() = default;

jint NativeHost::onLoad(JavaVM* vm) {
    // first, so that every file and window after it carries the game's names
    eng::AppIdentity::set(GameIdentity::make());
    mVm = vm;
    mBackend = std::make_unique<JniHostBackend>(vm);
    // HostPlatform gets a plain pointer; mBackend keeps the object alive behind it.
    HostPlatform::setBackend(mBackend.get());
    return kInterfaceVersion;
}

void NativeHost::initRenderer(int width, int height) {
    // An existing application marks a later surface, so the new width and height are ignored.
    if (mApplication) {
        eng::HostGlue::restoreGraphics();
        return;
    }
    eng::Director* director = eng::Director::getInstance();
    const float scale = director->getContentScaleFactor();
    // Pixels become design units: 960 pixels at scale 2 give 480.
    director->setWinSize(
        eng::Size(static_cast<float>(width) / scale, static_cast<float>(height) / scale));
    mApplication = std::make_unique<GameApplication>();
    mApplication->run();
}

void NativeHost::shutdown() {
    // The flush result is ignored, so the database is closed even if saving fails.
    eng::UserStore::getInstance().flush();
    DBManager::close();
}

eng::HostGlue& NativeHost::getGlue() {
    if (!mGlue) {
        mGlue = std::make_unique<eng::HostGlue>();
    }
    return *mGlue;
}
