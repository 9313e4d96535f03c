/*
 * Feeds input events to one shared HostGlue and checks what comes out: touches at a layer,
 * background and foreground calls at the application, pixels in the drawn frame and in a saved
 * PNG. A test queues events with post(), which then runs one frame to deliver them, and reads the
 * result from a recorder or from a handler called after drawing. The window, the Director and the
 * texture cache stay in use from test to test, so each test undoes what it changes: handlers are
 * cleared, fingers lifted, textures removed. The test that quits comes at the end.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Set.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/AppIdentity.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Application.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace eng {
namespace {

using Type = InputEvent::Type;

// With a content scale of 1 these are points and pixels alike, so a frame read back has 320 * 200
// * 4 = 256,000 bytes.
constexpr int kWidth = 320;
constexpr int kHeight = 200;

// Built on first use and shared, since the window is opened once and a second openSurface is
// refused.
HostGlue& glue() {
    // never destroyed: the GL driver stays loaded until the leak checker has run
    static HostGlue* shared = new HostGlue();
    return *shared;
}

// Is the Application instance as long as it lives, and keeps the order of the calls as letters:
// "BF" is one background followed by one foreground.
class LifecycleRecorder : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { log += "B"; }
    void applicationWillEnterForeground() override { log += "F"; }
    std::string log;
};

/// Writes each touch Set it gets as "began 0@10,20 ..." (window coordinates), and counts
/// back keys.
class Recorder : public Layer {
  public:
    bool init() {
        if (!Layer::init()) {
            return false;
        }
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        return true;
    }
    void touchesBegan(Set* touches, Event*) override { record("began", touches); }
    void touchesMoved(Set* touches, Event*) override { record("moved", touches); }
    void touchesEnded(Set* touches, Event*) override { record("ended", touches); }
    void touchesCancelled(Set* touches, Event*) override { record("cancelled", touches); }
    void backKeyClicked() override { ++backKeys; }

    std::vector<std::string> log;
    // Not owned. After a touch has ended its pointer serves only to compare identities; it is
    // dereferenced just while the touch is being delivered or the finger is down.
    std::vector<Touch*> seen;
    int backKeys = 0;

  private:
    // Adds one line per Set, not per touch, so the log also shows how the glue grouped the events
    // of a frame.
    void record(const char* phase, Set* touches) {
        std::ostringstream line;
        line << phase;
        for (Ref* object : *touches) {
            auto* touch = static_cast<Touch*>(object);
            line << ' ' << touch->getId() << '@' << touch->getLocationInView().x << ','
                 << touch->getLocationInView().y;
            seen.push_back(touch);
        }
        log.push_back(line.str());
    }
};

class GlHostGlue : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!glue().isSurfaceOpen()) {
            ASSERT_TRUE(glue().openSurface(kWidth, kHeight, false)) << glue().getError();
        }
        glue().setScripted(true);
        Director* director = Director::getInstance();
        // Undoes a pause or a stopped frame loop left by an earlier test; without it the frame
        // below might not draw.
        director->resume();
        director->startAnimation();
        scene = Scene::create();
        recorder = create<Recorder>();
        scene->addChild(recorder);
        director->replaceScene(scene);
        // A replaced scene enters at the next frame, so this one puts the recorder on stage before
        // a test posts input. The zero step moves no time forward.
        glue().frame(0.0f);
    }

    // Queues all the events first and then runs a single frame, so those of one call arrive
    // together. An empty list just draws a frame.
    void post(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            glue().postEvent(event);
        }
        glue().frame(1.0f / 60.0f);
    }

    // Held here as well as by the director, so a test can still read the recorder after the scene
    // has been replaced or the director has ended.
    RefPtr<Scene> scene;
    RefPtr<Recorder> recorder;
};

TEST_F(GlHostGlue, OpensTheDirectorsViewInPointsTitledAsTheApplication) {
    EXPECT_STREQ(SDL_GetWindowTitle(glue().getSurface().getWindow()),
                 AppIdentity::get().windowTitle.c_str());
    EXPECT_FALSE(glue().openSurface(kWidth, kHeight, false)) << "a second surface";
    EXPECT_EQ(glue().getError(), "the surface is open already");
    Director* director = Director::getInstance();
    EXPECT_EQ(director->getOpenGLView(), &glue().getSurface());
    EXPECT_EQ(director->getWinSize(), Size(kWidth, kHeight));
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1.0f);
}

TEST_F(GlHostGlue, TouchesKeepOneObjectPerFingerAndShareSetsByPhase) {
    // Both fingers go down in one frame and so share one Set.
    post({InputEvent::touch(Type::TouchBegan, 0, {10, 20}),
          InputEvent::touch(Type::TouchBegan, 1, {30, 40}),
          InputEvent::touch(Type::TouchBegan, 0, {99, 99})});
    // Finger 0 moves twice in this frame. One Touch can hold only one current position, so the
    // second move starts a new Set and 11,21 is not lost under 12,22.
    post({InputEvent::touch(Type::TouchMoved, 0, {11, 21}),
          InputEvent::touch(Type::TouchMoved, 1, {31, 41}),
          InputEvent::touch(Type::TouchMoved, 0, {12, 22}),
          InputEvent::touch(Type::TouchMoved, 7, {5, 5})});
    // An end and a cancel are different phases and go out in separate Sets. The last event is
    // dropped because finger 1 was already cancelled.
    post({InputEvent::touch(Type::TouchEnded, 0, {13, 23}),
          InputEvent::touch(Type::TouchCancelled, 1, {32, 42}),
          InputEvent::touch(Type::TouchEnded, 1, {0, 0})});
    const std::vector<std::string> expected = {
        "began 0@10,20 1@30,40",                  // the second press of finger 0 is dropped
        "moved 0@11,21 1@31,41", "moved 0@12,22", // finger 7 never began
        "ended 0@13,23",         "cancelled 1@32,42",
    };
    EXPECT_EQ(recorder->log, expected);
    // 2 began + 2 moved + 1 moved + 1 ended + 1 cancelled = 7, so index 5 is the end of finger 0
    // and index 6 the cancel of finger 1.
    ASSERT_EQ(recorder->seen.size(), 7u);
    EXPECT_EQ(recorder->seen[0], recorder->seen[5]) << "finger 0 is one Touch from press to end";
    EXPECT_EQ(recorder->seen[1], recorder->seen[6]);
    EXPECT_NE(recorder->seen[0], recorder->seen[1]);

    post({InputEvent::touch(Type::TouchBegan, 0, {50, 150})});
    ASSERT_EQ(recorder->seen.size(), 8u);
    EXPECT_NE(recorder->seen[7], recorder->seen[0]) << "a new press is a new Touch";
    // getLocation counts y from the bottom: 200 - 150 = 50.
    EXPECT_EQ(recorder->seen[7]->getLocation(), Point(50, kHeight - 150));
    // Lifts the finger again, as the shared glue would otherwise take it for still pressed in the
    // next test.
    post({InputEvent::touch(Type::TouchEnded, 0, {50, 150})});
}

TEST_F(GlHostGlue, BackgroundAndForegroundReachTheApplicationOnceEach) {
    struct Case {
        const char* steps; // B/F: input events, p/r: the host's pause and resume
        const char* log;
    };
    // A pause and a background event count as one move to the background, whichever comes first,
    // and resume alone brings the application back: "pBr" gives "BF" with no foreground event. In
    // "BrF" the later F finds it in front already and adds nothing, as does a lone "F".
    const Case cases[] = {
        {"BF", "BF"}, {"BBFF", "BF"}, {"F", ""}, {"pBr", "BF"}, {"Bpr", "BF"}, {"BrF", "BF"},
    };
    for (const Case& c : cases) {
        // One per case, so the log starts empty. It must be gone before the next is made, because
        // a second application is refused while one exists.
        LifecycleRecorder application;
        for (const char* step = c.steps; *step; ++step) {
            switch (*step) {
            case 'B':
                post({InputEvent::simple(Type::Background)});
                break;
            case 'F':
                post({InputEvent::simple(Type::Foreground)});
                break;
            case 'p':
                glue().pause();
                break;
            default:
                glue().resume();
                break;
            }
        }
        EXPECT_EQ(application.log, c.log) << c.steps;
        EXPECT_FALSE(glue().isInBackground()) << c.steps;
    }
    post({InputEvent::simple(Type::Background), InputEvent::simple(Type::Foreground)});
    EXPECT_FALSE(glue().isInBackground()) << "no application: nothing to tell, no crash";
}

// In the background the system ends the largest processes first: the images' spare buffers a
// scene kept for the next one go back at once.
TEST_F(GlHostGlue, BackgroundHandsTheKeptFreeMemoryBack) {
    const std::vector<unsigned char> pixels(1024 * 1024 * 4, 7);
    create<Image>()->initWithRawData(pixels.data(), 1024, 1024, true, false);
    // Destroys the image, which leaves its buffer of 4,194,304 bytes as spare. The fixture's scene
    // survives the drain through its RefPtr.
    AutoreleasePool::shared().drain();
    ASSERT_GE(Image::spareBufferBytes(), pixels.size());
    post({InputEvent::simple(Type::Background)});
    EXPECT_EQ(Image::spareBufferBytes(), 0u);
    // Returns the shared glue to the foreground for the tests that follow.
    post({InputEvent::simple(Type::Foreground)});
}

TEST_F(GlHostGlue, AStoppedFrameLoopDrawsNothingButStillTakesInput) {
    int drawn = 0;
    glue().setFrameDrawnHandler([&] { ++drawn; });
    Director::getInstance()->stopAnimation();
    // post() still calls frame(), so input is delivered although the Director draws nothing.
    post({InputEvent::simple(Type::BackKey), InputEvent::touch(Type::TouchBegan, 4, {1, 2})});
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(recorder->backKeys, 1);
    EXPECT_EQ(recorder->log, std::vector<std::string>{"began 4@1,2"});
    Director::getInstance()->startAnimation();
    // Lifts finger 4 and runs the one frame that is counted below.
    post({InputEvent::touch(Type::TouchEnded, 4, {1, 2})});
    EXPECT_EQ(drawn, 1);
    // The handler refers to a local variable, so it has to go before the test returns.
    glue().setFrameDrawnHandler(nullptr);
}

TEST_F(GlHostGlue, LoseContextStillDrawsTheSamePixels) {
    // a 2 × 2 pattern from memory, so only the texture cache's copy can bring it back
    const unsigned char pattern[] = {255, 0, 0,   255, 0,   255, 0,   255,
                                     0,   0, 255, 255, 255, 255, 255, 255};
    RefPtr<Image> image = create<Image>();
    ASSERT_TRUE(image->initWithRawData(pattern, 2, 2, true, true));
    Texture2D* texture = TextureCache::getInstance().addImage(image, "glue-pattern");
    ASSERT_NE(texture, nullptr);
    Sprite* sprite = Sprite::createWithTexture(texture);
    // Two texels at 40 points each make an 80 × 80 square around the centre (160, 100), so each
    // colour fills a quarter 40 points wide and the sampled point lies in the middle of one.
    sprite->setScale(40.0f);
    sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(sprite);

    std::vector<unsigned char> pixels;
    glue().setFrameDrawnHandler([&] { pixels = glue().getSurface().readPixels(); });
    post({});
    const std::vector<unsigned char> before = pixels;
    ASSERT_EQ(before.size(), std::size_t(kWidth) * kHeight * 4);
    // the sprite's top-left quarter (20 points left of and above its centre) is red; the
    // linear filter blends a little at the texel edge
    const std::size_t at = (std::size_t(kHeight / 2 - 20) * kWidth + kWidth / 2 - 20) * 4;
    EXPECT_GT(before[at], 240);
    EXPECT_LT(before[at + 1], 16);
    EXPECT_LT(before[at + 2], 16);

    int restores = 0;
    // Counts the calls and still does the real restore, to show that the handler runs exactly once
    // for a loss.
    glue().setGraphicsRestoreHandler([&] {
        ++restores;
        return HostGlue::restoreGraphics();
    });
    ASSERT_TRUE(glue().loseAndRestoreContext()) << glue().getError();
    post({});
    EXPECT_EQ(restores, 1);
    EXPECT_TRUE(pixels == before) << "the frame after the restore differs";

    // A handler that fails makes the whole call fail. With the handler cleared the glue falls back
    // on its own restore, and a second loss must then bring the same picture back.
    glue().setGraphicsRestoreHandler([] { return false; });
    EXPECT_FALSE(glue().loseAndRestoreContext());
    EXPECT_EQ(glue().getError(), "the graphics restore failed");
    glue().setGraphicsRestoreHandler(nullptr);
    ASSERT_TRUE(glue().loseAndRestoreContext()) << glue().getError();
    post({});
    EXPECT_TRUE(pixels == before);
    glue().setFrameDrawnHandler(nullptr);
    // The texture is taken out of both the scene and the cache, so later tests find neither.
    scene->removeChild(sprite, true);
    TextureCache::getInstance().removeTextureForKey("glue-pattern");
}

// last: the shared glue stays asked to quit
TEST_F(GlHostGlue, LoseContextRestoresTexturesTheCacheNoLongerHolds) {
    // as the game reads archive images: each is cached under its archive's path, so a second
    // image from the same archive takes the key, and the first sprite's texture lives on
    // outside the cache
    const unsigned char first[] = {0, 255, 0, 255};
    const unsigned char second[] = {0, 0, 255, 255};
    TextureCache& cache = TextureCache::getInstance();
    // Caches a one-pixel image under the same key each time. Removing the key first makes addImage
    // build a new texture instead of finding the old one.
    auto cached = [&](const unsigned char* pixel) {
        RefPtr<Image> image = create<Image>();
        EXPECT_TRUE(image->initWithRawData(pixel, 1, 1, true, true));
        cache.removeTextureForKey("glue-archive");
        return cache.addImage(image, "glue-archive");
    };
    // The sprite must exist before the second cached() call: that call takes the texture out of
    // the cache, and from then on the sprite is what keeps it alive.
    Sprite* evicted = Sprite::createWithTexture(cached(first));
    Sprite* kept = Sprite::createWithTexture(cached(second));
    ASSERT_NE(evicted->getTexture(), kept->getTexture());
    for (Sprite* sprite : {evicted, kept}) {
        sprite->setScale(40.0f);
        // The centres are at x = 80 and x = 240 and each sprite is 40 wide, so they do not overlap
        // and each can be sampled alone.
        sprite->setPosition(sprite == evicted ? kWidth / 4.0f : kWidth * 3 / 4.0f, kHeight / 2.0f);
        scene->addChild(sprite);
    }

    std::vector<unsigned char> pixels;
    glue().setFrameDrawnHandler([&] { pixels = glue().getSurface().readPixels(); });
    post({});
    const std::vector<unsigned char> before = pixels;
    // The centre of the evicted sprite: (100 * 320 + 80) * 4 = 128,320, with its green byte one
    // further. The at() below throws if no frame was read.
    const std::size_t green = (std::size_t(kHeight / 2) * kWidth + kWidth / 4) * 4;
    ASSERT_EQ(before.at(green + 1), 255) << "the evicted texture draws before the loss";
    ASSERT_TRUE(glue().loseAndRestoreContext()) << glue().getError();
    post({});
    EXPECT_TRUE(pixels == before) << "the frame after the restore differs";
    EXPECT_EQ(pixels.at(green + 1), 255) << "the texture outside the cache came back";
    glue().setFrameDrawnHandler(nullptr);
    scene->removeChild(evicted, true);
    scene->removeChild(kept, true);
    cache.removeTextureForKey("glue-archive");
}

TEST_F(GlHostGlue, SaveFramePngWritesTheFrameOpaqueAsTheDecoderReadsIt) {
    // blue, with the lowest ten GL rows (GL's origin is bottom-left) red and half transparent
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The scissor limits the second clear to the ten rows. It is switched off again afterwards,
    // because glClear obeys it and later frames would be cleared only there.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, kWidth, 10);
    glClearColor(1.0f, 0.0f, 0.0f, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // Sets the clear colour to opaque black again, since it is context state that later frames
    // share.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    const std::string path = ::testing::TempDir() + "glue_frame.png";
    // Saved straight after the clears, with no frame between them that would draw over the
    // pattern.
    ASSERT_TRUE(glue().saveFramePng(path));
    RefPtr<Image> image = create<Image>();
    ASSERT_TRUE(image->initWithImageFile(path));
    // Deleted before the checks on size and colour, so a failure there leaves no file behind; the
    // image is already decoded.
    std::remove(path.c_str());
    ASSERT_EQ(image->getWidth(), kWidth);
    ASSERT_EQ(image->getHeight(), kHeight);
    // The decoder may give three or four bytes per pixel. The expected colours follow it, and with
    // four the alpha must be 255 although 0.5 was drawn.
    const int bpp = image->getBytesPerPixel();
    auto pixel = [&](int yFromTop) {
        const unsigned char* p = image->getData() + std::size_t(yFromTop) * kWidth * bpp;
        return std::vector<int>(p, p + bpp);
    };
    const std::vector<int> blue =
        bpp == 4 ? std::vector<int>{0, 0, 255, 255} : std::vector<int>{0, 0, 255};
    const std::vector<int> red =
        bpp == 4 ? std::vector<int>{255, 0, 0, 255} : std::vector<int>{255, 0, 0};
    // The red rows are the lowest in GL, so in the image they are rows 190 to 199: row 0 must be
    // blue and row 199 red.
    EXPECT_EQ(pixel(0), blue);
    EXPECT_EQ(pixel(kHeight - 1), red) << "rows from the top, alpha made opaque";

    // A path that cannot be written is reported by the return value.
    EXPECT_FALSE(glue().saveFramePng("/nonexistent-directory/frame.png"));
}

// Starts by expecting no quit request. Nothing here clears one once it is set, so a test placed
// after this would find the shared glue still asked to quit.
TEST_F(GlHostGlue, QuitEndsTheDirector) {
    EXPECT_FALSE(glue().shouldQuit());
    post({InputEvent::simple(Type::Quit)});
    EXPECT_TRUE(glue().shouldQuit());
    // One more frame gives the Director the chance to carry out its end, which happens while
    // drawing a frame and lets go of the running scene.
    glue().frame(0.0f);
    EXPECT_TRUE(Director::getInstance()->isEnded());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
}

} // namespace
} // namespace eng
