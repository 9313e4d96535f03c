/*
 * Drives whole frames through the director into an offscreen surface and reads the pixels back.
 * The fixture attaches the surface as the director's view, builds scenes from small one-colour
 * sprites and steps time in frames of 1/60 s. A typical test builds a scene, hands it to the
 * director, calls frames(), and only then reads frame(), since a scene change shows in the frames
 * drawn after it. Director, texture cache and autorelease pool are shared by the whole process, so
 * SetUp() and TearDown() empty them around each test.
 */
#include "engine/actions/FadeOut.hpp"
#include "engine/actions/MoveTo.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/NotificationCenter.hpp"
#include "engine/render/DrawPrimitives.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/GraphicsRestore.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/LayerColor.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/support/TestColours.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace eng::test {

namespace {

// An absolute path: the tests that draw text need this font installed on the machine that runs
// them.
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Counts the posts of the foreground event.
class ForegroundRecorder : public Ref {
  public:
    void comeToForeground(Ref*) { ++posts; }
    int posts = 0;
};

// A node that draws a 10 × 10 square at its origin with the primitives, loading no matrix.
class SquareNode : public Node {
  public:
    // The transform argument is ignored on purpose: the square lands in the right place only if
    // its world transform has been loaded before draw() is called.
    void draw(const AffineTransform&) override {
        DrawPrimitives::drawSolidRect(Point(0, 0), Point(10, 10), Color4F(1, 1, 1, 1));
    }
};

// Frames driven through the director into the shared surface: cleared to opaque black,
// drawn with the projection of the window.
class GlDirectorDrawing : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        mDirector = Director::getInstance();
        mDirector->setOpenGLView(&surface());
        // Starts with an empty cache, so a lookup by path in a test cannot find a texture from an
        // earlier one.
        TextureCache::getInstance().removeAllTextures();
    }
    void TearDown() override {
        // A running scene is ended first, with one more drawScene() of zero time after end() while
        // the view is still attached; the view is taken away only afterwards.
        if (mDirector->getRunningScene()) {
            mDirector->end();
            mDirector->drawScene(0);
        }
        mDirector->setOpenGLView(nullptr);
        mDirector->setDisplayStats(false);
        // Sprites waiting in the pool let go of their textures here, before the cache is emptied
        // and the image files are deleted.
        AutoreleasePool::shared().drain();
        TextureCache::getInstance().removeAllTextures();
        for (const std::string& path : mFiles) {
            std::remove(path.c_str());
        }
    }

    // A one-colour PNG of 4 × 4 pixels, written to a file of its own.
    std::string colourFile(const std::string& name, Color4B colour) {
        std::vector<unsigned char> pixels;
        // 4 × 4 pixels of four bytes each: 16 rounds fill 64 bytes.
        for (int i = 0; i < 16; ++i) {
            pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
        }
        RefPtr<Image> image(create<Image>());
        image->initWithRawData(pixels.data(), 4, 4, true, true);
        // The path depends on the name alone, so asking twice for the same name gives the same
        // file and the same cache key. The test of kept textures relies on that.
        const std::string path = ::testing::TempDir() + "director_" + name + ".png";
        image->saveToPng(path);
        mFiles.push_back(path);
        return path;
    }

    // A 20 × 20 point sprite of one colour centred at (x, y).
    Sprite* square(const std::string& name, Color4B colour, float x, float y) {
        Sprite* sprite = Sprite::create(colourFile(name, colour));
        EXPECT_NE(sprite, nullptr);
        // Scales from whatever size the image has in points: a width of 4 points gives a factor of
        // 5, a width of 2 gives 10, and the sprite is 20 points wide either way.
        sprite->setScale(20.0f / sprite->getContentSize().width);
        sprite->setPosition(x, y);
        return sprite;
    }

    // Reads the pixel at a window point given from the bottom-left corner. The rows of the
    // read-back frame count from the top, so y is flipped: with 320 rows and a scale of 1, y = 50
    // reads row 320 − 1 − 50 = 269.
    Color4B at(const std::vector<unsigned char>& pixels, float x, float y) {
        const float c = surface().getContentScaleFactor();
        const int height = static_cast<int>(surface().getDrawableSize().height);
        return pixelAt(pixels, static_cast<int>(x * c), height - 1 - static_cast<int>(y * c));
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            mDirector->drawScene(1.0f / 60);
        }
    }

    Director* mDirector = nullptr;
    // Files written by the running test; TearDown() deletes them.
    std::vector<std::string> mFiles;
};

TEST_F(GlDirectorDrawing, MoveAndFadeShowInTheFramesAsTimePasses) {
    Scene* scene = Scene::create();
    Sprite* mover = square("mover", Color4B(255, 0, 0, 255), 50, 50);
    Sprite* fader = square("fader", Color4B(0, 255, 0, 255), 50, 150);
    scene->addChild(mover);
    scene->addChild(fader);
    // Both actions are started before the scene runs; their time begins with the first frame.
    mover->runAction(MoveTo::create(1.0f, Point(250, 50)));
    fader->runAction(FadeOut::create(1.0f));
    mDirector->runWithScene(scene);

    // The first step of an action counts no time, so after one frame the mover still covers x from
    // 40 to 60 and the fader is still close to full green.
    frames(1);
    std::vector<unsigned char> pixels = frame();
    EXPECT_EQ(DrawStats::getInstance().getCurrentFrameCount(), 2u) << "one draw per sprite";
    EXPECT_EQ(at(pixels, 52, 50).r, 255);
    EXPECT_EQ(at(pixels, 150, 50), kBlack);
    EXPECT_GT(at(pixels, 50, 150).g, 240);

    // 29 counted frames are 0.483 s. The mover's centre is at 50 + 200 × 0.483 ≈ 146.7, so it
    // covers about 136.7 to 156.7 and includes x = 150. The fader has about 255 × 0.517 ≈ 132
    // left, within the tolerance of 12 around 128.
    frames(29); // half a second: halfway and half faded
    pixels = frame();
    EXPECT_EQ(at(pixels, 52, 50), kBlack);
    EXPECT_EQ(at(pixels, 150, 50).r, 255);
    EXPECT_NEAR(at(pixels, 50, 150).g, 128, 12);

    // Now 69 counted frames, 1.15 s, have passed for actions of 1 s: the move must stop at its end
    // point instead of running on, and the fade must stay at zero.
    frames(40); // past the end: arrived and gone
    pixels = frame();
    EXPECT_EQ(at(pixels, 150, 50), kBlack);
    EXPECT_EQ(at(pixels, 250, 50).r, 255);
    EXPECT_EQ(at(pixels, 50, 150), kBlack);
}

TEST_F(GlDirectorDrawing, NodesDrawingThemselvesGetTheirWorldTransform) {
    Scene* scene = Scene::create();
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    SquareNode* square = create<SquareNode>();
    // This offset is in the parent's doubled space: x = 100 + 2 × 5 = 110, and the side of 10
    // becomes 20.
    square->setPosition(5, 0);
    parent->addChild(square);
    scene->addChild(parent);
    mDirector->runWithScene(scene);
    frames(1);
    const std::vector<unsigned char> pixels = frame();
    // the square covers (110, 100) .. (130, 120) in the window
    EXPECT_EQ(at(pixels, 111, 101), Color4B(255, 255, 255, 255));
    // The first two probes lie one point inside opposite corners, the next two lie 2 points
    // outside the left and top edges, so a wrong offset or a wrong scale shows in at least one of
    // them.
    EXPECT_EQ(at(pixels, 129, 119), Color4B(255, 255, 255, 255));
    EXPECT_EQ(at(pixels, 108, 110), kBlack);
    EXPECT_EQ(at(pixels, 120, 122), kBlack);
}

TEST_F(GlDirectorDrawing, ARestoredContextDrawsTheSameFrame) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 200, 200));
    // Added after the blue layer and so drawn over it; it covers 90 to 110 in both directions,
    // which leaves (20, 20) blue.
    scene->addChild(square("restored", Color4B(255, 255, 0, 255), 100, 100));
    Label* label = Label::create("Restore", kFont, 20);
    ASSERT_NE(label, nullptr);
    label->setPosition(300, 100);
    label->setColor(Color4B(255, 0, 255, 255));
    scene->addChild(label);
    mDirector->runWithScene(scene);
    frames(1);
    // The reference frame is taken before the loss; the scene itself is not rebuilt afterwards,
    // only its graphics are.
    const std::vector<unsigned char> before = frame();

    RefPtr<ForegroundRecorder> recorder(new ForegroundRecorder());
    // The RefPtr took a reference of its own; giving up the one from `new` leaves it as the sole
    // owner.
    recorder->release();
    NotificationCenter::getInstance().addObserver(
        recorder, objectHandler(&ForegroundRecorder::comeToForeground),
        GraphicsRestore::kEventComeToForeground, nullptr);
    // The order is fixed: the old context goes, a new one has to exist, and only then can
    // restore() create the graphics objects in it again.
    surface().loseContext();
    ASSERT_TRUE(surface().recreateContext()) << surface().getError();
    EXPECT_TRUE(GraphicsRestore::restore());
    // Unregistered before the recorder dies at the end of the test; the notification centre
    // outlives it.
    NotificationCenter::getInstance().removeAllObservers(recorder);
    EXPECT_EQ(recorder->posts, 1);

    frames(1);
    const std::vector<unsigned char> after = frame();
    EXPECT_EQ(at(after, 100, 100), Color4B(255, 255, 0, 255));
    EXPECT_EQ(at(after, 20, 20), Color4B(0, 0, 255, 255));
    // Compares the frame byte for byte, which also covers the label's text, where no single pixel
    // is probed above.
    EXPECT_TRUE(after == before) << "the restored frame differs from the one before the loss";
}

TEST_F(GlDirectorDrawing, ReplacingTheSceneLetsGoOfTexturesNobodyUses) {
    TextureCache& cache = TextureCache::getInstance();
    Scene* first = Scene::create();
    Sprite* old = square("old", Color4B(255, 0, 0, 255), 50, 50);
    Sprite* kept = square("kept", Color4B(0, 255, 0, 255), 100, 50);
    first->addChild(old);
    first->addChild(kept);
    // The paths are copied while the first scene is alive; once it is replaced, the sprites must
    // not be asked any more.
    const std::string oldPath = old->getTexture()->getSourcePath();
    const std::string keptPath = kept->getTexture()->getSourcePath();
    // This reference is what separates the two textures: after the replacement the kept sprite's
    // texture still has an owner outside the cache, the old one has none.
    RefPtr<Texture2D> keptTexture(kept->getTexture());
    mDirector->runWithScene(first);
    frames(1);

    Scene* second = Scene::create();
    second->addChild(square("new", Color4B(0, 0, 255, 255), 150, 50));
    // The same path that colourFile() builds for the name "new".
    const std::string newPath = ::testing::TempDir() + "director_new.png";
    mDirector->replaceScene(second);
    // One frame is enough for the switch: the old scene is let go, and the textures left without a
    // user leave the cache.
    frames(1);

    EXPECT_EQ(cache.textureForKey(oldPath), nullptr);
    EXPECT_NE(cache.textureForKey(keptPath), nullptr) << "a texture someone retains stays";
    EXPECT_NE(cache.textureForKey(newPath), nullptr);
    const std::vector<unsigned char> pixels = frame();
    EXPECT_EQ(at(pixels, 150, 50), Color4B(0, 0, 255, 255));
    EXPECT_EQ(at(pixels, 50, 50), kBlack);
}

TEST_F(GlDirectorDrawing, AKeptTextureOutlivesReplacementsUntilItIsRemoved) {
    TextureCache& cache = TextureCache::getInstance();
    Scene* first = Scene::create();
    Sprite* shared = square("shared", Color4B(255, 0, 0, 255), 50, 50);
    first->addChild(shared);
    const std::string sharedPath = shared->getTexture()->getSourcePath();
    // Marks the texture as kept in the cache. The test takes no reference, so after the
    // replacement this mark alone preserves it.
    cache.keep(shared->getTexture());
    mDirector->runWithScene(first);
    frames(1);

    // The new scene is empty, so for two frames nothing on screen uses the texture.
    mDirector->replaceScene(Scene::create());
    frames(2);
    Texture2D* kept = cache.textureForKey(sharedPath);
    ASSERT_NE(kept, nullptr) << "nobody retains it, but it is kept";

    Scene* again = Scene::create();
    // The same name leads to the same path, so the sprite finds the cached texture; comparing the
    // pointers proves that no second one was loaded.
    again->addChild(square("shared", Color4B(255, 0, 0, 255), 50, 50));
    mDirector->replaceScene(again);
    frames(1);
    EXPECT_EQ(cache.textureForKey(sharedPath), kept) << "the kept texture is used again";
    EXPECT_EQ(at(frame(), 50, 50), Color4B(255, 0, 0, 255));

    // Removing and adding again puts a new entry under the old key. It must not inherit the mark,
    // so it disappears with the next replacement like an ordinary texture.
    cache.removeTextureForKey(sharedPath);
    cache.addImage(sharedPath);
    mDirector->replaceScene(Scene::create());
    frames(2);
    EXPECT_EQ(cache.textureForKey(sharedPath), nullptr)
        << "removing a kept texture ends its keeping: the one cached after it is not kept";
}

TEST_F(GlDirectorDrawing, StatisticsShowOnlyWhenAskedFor) {
    mDirector->runWithScene(Scene::create());
    mDirector->setStatsFontPath(kFont);
    frames(1);
    // An empty scene costs no draws, and setting a font path alone does not switch the display on.
    EXPECT_EQ(DrawStats::getInstance().getCurrentFrameCount(), 0u);
    mDirector->setDisplayStats(true);
    frames(1);
    EXPECT_EQ(DrawStats::getInstance().getCurrentFrameCount(), 1u);
    const std::vector<unsigned char> pixels = frame();
    bool lit = false;
    // Searches the corner in half-point steps and stops at the first pixel that is not black, so
    // the test depends neither on the text nor on the exact shape of its glyphs.
    for (float x = 4; x < 60 && !lit; x += 0.5f) {
        for (float y = 4; y < 16 && !lit; y += 0.5f) {
            lit = at(pixels, x, y) != kBlack;
        }
    }
    EXPECT_TRUE(lit) << "the statistics text is drawn at the bottom-left corner";
}

} // namespace

} // namespace eng::test
