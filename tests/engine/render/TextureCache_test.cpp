/*
 * Checks how the texture cache finds, shares and drops its entries, using one small image that is
 * available both decoded in memory and as a PNG file. The cache is a singleton that outlives a
 * test, so the fixture empties it before and after. Pointers returned by the cache are borrowed: a
 * texture lives on after removal only if somebody else retains it, which is what the sweep test
 * relies on.
 */
#include "engine/base/RefPtr.hpp"
#include "engine/media/Image.hpp"
#include "engine/render/TextureCache.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"

#include <cstdio>
#include <string>

namespace eng::test {

namespace {

class GlTextureCache : public GlTest {
  protected:
    void SetUp() override {
        // Must come first: it makes the context current, and emptying the cache can delete GL
        // textures.
        GlTest::SetUp();
        TextureCache::getInstance().removeAllTextures();
        const unsigned char pixels[] = {10, 20, 30, 255, 40, 50, 60, 255};
        mImage = new Image();
        mImage->release();
        ASSERT_TRUE(mImage->initWithRawData(pixels, 2, 1, true, true));
        // The name of the running test is part of the file name, so tests running at the same time
        // do not overwrite each other's picture.
        mPath = ::testing::TempDir() + "texture_cache_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        ASSERT_TRUE(mImage->saveToPng(mPath));
    }
    void TearDown() override {
        TextureCache::getInstance().removeAllTextures();
        std::remove(mPath.c_str());
    }

    RefPtr<Image> mImage;
    std::string mPath;
};

TEST_F(GlTextureCache, CachesByPathAndByKey) {
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* fromFile = cache.addImage(mPath);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(cache.addImage(mPath), fromFile);
    EXPECT_EQ(cache.textureForKey(mPath), fromFile);
    EXPECT_EQ(fromFile->getSourcePath(), mPath);
    EXPECT_EQ(fromFile->getPixelsWide(), 2);
    EXPECT_TRUE(fromFile->hasPremultipliedAlpha());

    Texture2D* keyed = cache.addImage(mImage, "level/photo");
    ASSERT_NE(keyed, nullptr);
    // The file and the image hold the same picture, but entries are told apart by key and not by
    // content.
    EXPECT_NE(keyed, fromFile);
    EXPECT_EQ(cache.addImage(mImage, "level/photo"), keyed);
    EXPECT_EQ(cache.textureForKey("level/photo"), keyed);
    EXPECT_EQ(cache.getTextureCount(), 2u);

    EXPECT_EQ(cache.addImage("/nonexistent/missing.png"), nullptr);
    // This image was never initialised, so there is nothing to upload. The refusal must not leave
    // an entry under its key, hence the unchanged count of 2.
    Image empty;
    EXPECT_EQ(cache.addImage(&empty, "empty"), nullptr);
    EXPECT_EQ(cache.textureForKey("empty"), nullptr);
    EXPECT_EQ(cache.getTextureCount(), 2u);
}

TEST_F(GlTextureCache, RemovesByKeyAndByTexture) {
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* fromFile = cache.addImage(mPath);
    cache.addImage(mImage, "a");
    Texture2D* b = cache.addImage(mImage, "b");

    cache.removeTextureForKey("a");
    EXPECT_EQ(cache.textureForKey("a"), nullptr);
    // The cache finds the entry from the pointer alone. `b` is not dereferenced afterwards, as the
    // cache may have held its last reference.
    cache.removeTexture(b);
    EXPECT_EQ(cache.textureForKey("b"), nullptr);
    // An unknown key is ignored and leaves the other entries in place.
    cache.removeTextureForKey("never-added");
    EXPECT_EQ(cache.textureForKey(mPath), fromFile);
    EXPECT_EQ(cache.getTextureCount(), 1u);
}

// The director calls this when a scene is replaced: a texture a live node still retains
// stays (and stays the same object), one only the cache holds goes, and its GL name with it.
TEST_F(GlTextureCache, RemoveUnusedKeepsRetainedAndDropsTheRest) {
    TextureCache& cache = TextureCache::getInstance();
    // The RefPtr adds a reference beside the cache's own, standing in for a live node.
    RefPtr<Texture2D> kept = cache.addImage(mPath);
    Texture2D* dropped = cache.addImage(mImage, "unused");
    ASSERT_NE(dropped, nullptr);
    // Copied now because the sweep destroys the texture, after which its name can no longer be
    // asked for.
    const GLuint droppedName = dropped->getName();
    ASSERT_TRUE(glIsTexture(droppedName));

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey(mPath), kept.get());
    EXPECT_EQ(cache.textureForKey("unused"), nullptr);
    EXPECT_FALSE(glIsTexture(droppedName));
    EXPECT_TRUE(glIsTexture(kept->getName()));

    // once its last user lets go, the next sweep drops it too
    kept = nullptr;
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

} // namespace

} // namespace eng::test
