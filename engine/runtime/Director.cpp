#include "engine/runtime/Director.hpp"

#include "engine/base/AffineTransform.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Precondition.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/ProcessMemory.hpp"
#include "engine/platform/sdl/Surface.hpp"
#include "engine/render/ContentScale.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/GLCheck.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/FrameObserver.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/NodeServices.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Scheduler.hpp"

#include <algorithm>
#include <cstdio>

namespace eng {

Director* Director::getInstance() {
    // never destroyed: nodes released during static destruction still reach its managers
    static Director* director = new Director();
    return director;
}

Director::Director() = default;

Director::~Director() = default;

Scheduler* Director::getScheduler() const {
    return NodeServices::get().getScheduler();
}

ActionManager* Director::getActionManager() const {
    return NodeServices::get().getActionManager();
}

TouchDispatcher* Director::getTouchDispatcher() const {
    return NodeServices::get().getTouchDispatcher();
}

BackKeyDispatcher* Director::getBackKeyDispatcher() const {
    return NodeServices::get().getBackKeyDispatcher();
}

void Director::runWithScene(Scene* scene) {
    if (!ENG_PRECONDITION(scene, "runWithScene needs a scene") ||
        !ENG_PRECONDITION(!mRunningScene, "a scene already runs: use Director::replaceScene")) {
        return;
    }
    mEnded = false;
    mEndPending = false;
    mRunningScene = scene;
    // the first scene's pictures are made: what their decoding left goes after its first frame
    mFramesToMemoryRelease = 2;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!ENG_PRECONDITION(scene, "replaceScene needs a scene")) {
        return;
    }
    mNextScene = scene;
    mEndPending = false;
}

void Director::end() {
    mEndPending = true;
    mNextScene = nullptr;
}

void Director::pause() {
    mPaused = true;
}

void Director::resume() {
    mPaused = false;
}

void Director::setAnimationInterval(double interval) {
    if (!ENG_PRECONDITION(interval > 0.0, "the animation interval must be positive")) {
        return;
    }
    mAnimationInterval = interval;
}

void Director::setContentScaleFactor(float factor) {
    if (!ENG_PRECONDITION(factor > 0.0f, "the content scale factor must be positive")) {
        return;
    }
    mContentScaleFactor = factor;
    ContentScale::set(factor);
}

void Director::setStatsFontPath(const std::string& fullPath) {
    mStatsFontPath = fullPath;
    mStatsLabel = nullptr;
}

void Director::setOpenGLView(Surface* surface) {
    mOpenGLView = surface;
    if (!surface) {
        return;
    }
    setWinSize(surface->getFrameSize());
    setContentScaleFactor(surface->getContentScaleFactor());
    setGLDefaultValues();
}

void Director::setGLDefaultValues() {
    applyFrameViewport();
    GLStateCache::getInstance().blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ENG_GL(glDisable(GL_DEPTH_TEST));
    ENG_GL(glClearColor(0.0f, 0.0f, 0.0f, 1.0f));
}

Point Director::convertToGL(const Point& windowPoint) const {
    return {windowPoint.x, getWinSize().height - windowPoint.y};
}

Point Director::convertToUI(const Point& glPoint) const {
    return {glPoint.x, getWinSize().height - glPoint.y};
}

void Director::addFrameObserver(FrameObserver* observer) {
    if (observer && std::find(mFrameObservers.begin(), mFrameObservers.end(), observer) ==
                        mFrameObservers.end()) {
        mFrameObservers.push_back(observer);
    }
}

void Director::removeFrameObserver(FrameObserver* observer) {
    mFrameObservers.erase(std::remove(mFrameObservers.begin(), mFrameObservers.end(), observer),
                          mFrameObservers.end());
}

void Director::stopRunningScene() {
    if (!mRunningScene) {
        return;
    }
    {
        RefPtr<Scene> old = std::move(mRunningScene);
        old->onExit();
        old->cleanup();
    }
    // the old scene is released: textures only it used go now, and the heap they and the
    // scene's image buffers left is handed back (see applyPendingScene), so memory stays flat
    TextureCache::getInstance().removeUnusedTextures();
}

void Director::applyPendingScene() {
    if (mEndPending) {
        mEndPending = false;
        stopRunningScene();
        // no scene waits for its first frame
        ProcessMemory::releaseFreeMemory();
        mEnded = true;
        return;
    }
    if (mNextScene) {
        RefPtr<Scene> next = std::move(mNextScene);
        stopRunningScene();
        // after the new scene's first frame (this one), which would otherwise wait for it
        mFramesToMemoryRelease = next->keepsFreeMemory() ? 0 : 1;
        mEnded = false;
        mRunningScene = next;
        next->onEnter();
    }
}

void Director::handBackFreeMemory() {
    mFramesToMemoryRelease = 0;
    Image::releaseSpareBuffers();
    ProcessMemory::releaseFreeMemory();
}

void Director::drawScene(float dt) {
    if (mFramesToMemoryRelease > 0 && --mFramesToMemoryRelease == 0) {
        // the images the scene's pictures were made from went with the last frame's pool: their
        // buffers, kept for the next ones, and the free heap go back
        handBackFreeMemory();
    }
    applyPendingScene();
    if (!mPaused) {
        getScheduler()->update(dt);
    }
    // a scene replaced from this step's actions is drawn at once: drawing the old one once
    // more would show a screen that asked to go, and cost a whole frame
    if (mNextScene) {
        applyPendingScene();
    }
    beginDrawing();
    for (FrameObserver* observer : mFrameObservers) {
        observer->frameWillDraw();
    }
    if (mRunningScene) {
        RefPtr<Scene> scene = mRunningScene;
        scene->visit(AffineTransform::identity());
    }
    drawStats(dt);
    for (FrameObserver* observer : mFrameObservers) {
        observer->frameDidDraw();
    }
    AutoreleasePool::shared().drain();
}

void Director::drawStats(float dt) {
    mStatsTime += dt;
    ++mStatsFrames;
    // averaged over half a second: a per-frame figure flickers too fast to read
    if (mStatsTime >= 0.5f) {
        mFramesPerSecond = static_cast<float>(mStatsFrames) / mStatsTime;
        mStatsTime = 0.0f;
        mStatsFrames = 0;
    }
    if (!mDisplayStats || !mOpenGLView || mStatsFontPath.empty()) {
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.1f fps  %u draws", mFramesPerSecond,
                  DrawStats::getInstance().getCurrentFrameCount());
    if (!mStatsLabel) {
        mStatsLabel = Label::create(text, mStatsFontPath, 12.0f);
        if (!mStatsLabel) {
            mStatsFontPath.clear();
            return;
        }
        mStatsLabel->setAnchorPoint(Point(0, 0));
        mStatsLabel->setPosition(4, 4);
    }
    mStatsLabel->setString(text);
    mStatsLabel->visit(AffineTransform::identity());
}

void Director::applyFrameViewport() {
    if (mOpenGLView) {
        const Rect viewport = mOpenGLView->getFrameViewport();
        ENG_GL(glViewport(
            static_cast<GLint>(viewport.getMinX()), static_cast<GLint>(viewport.getMinY()),
            static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height)));
    }
}

void Director::beginDrawing() {
    DrawStats::getInstance().beginFrame();
    if (!mOpenGLView) {
        return;
    }
    // the window may have changed size since the last frame; the clear below ignores the
    // viewport, so the bars beside the frame come out in the clear colour
    applyFrameViewport();
    ENG_GL(glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT));
    MatrixStack& matrices = MatrixStack::getInstance();
    matrices.setOrthographicProjection(getWinSize());
    matrices.loadIdentity();
}

} // namespace eng
