/*
 * Checks that sprites can be read from password-protected zip archives, and what comes back when
 * an archive, a password or the temporary file is bad. The fixture gives a test its own package
 * folder, configuration and writable directory, and puts the shared file paths, password and
 * texture cache back afterwards. A typical test writes an archive with the fixture's helper, may
 * damage its bytes, calls `initFromZipFile`, then looks at the sprite, the cache, "temp.bn" and
 * the text on stderr. The configured password has to match the one the archive was written with,
 * so tests that change it set it again before the next read.
 */
#include "Classes/utils/PackageConfig.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "common/Canvas.hpp"
#include "common/Output.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/support/ZipDamage.hpp"

#include <GLES2/gl2.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zip.h>

namespace {

namespace fs = std::filesystem;

// letters, digits and dashes only, so it passes through a shell command line unquoted
constexpr const char* kPassword = "Archive-test-password-0123456789";
// Looked for as a substring of the captured stderr. The function name and the line number are part
// of the match, so moving that assertion means changing this text too.
constexpr const char* kAssertLine =
    "Assert error: Classes/utils/SpriteUtility function:initFromZipFile line:140";

// For tests that look only at the size or the format of a picture: nothing is painted on the
// canvas.
std::vector<unsigned char> pngBytes(int w, int h) {
    return pkg::Canvas(w, h).encodePng();
}
// Opaque red on the left half, blue on the right: a restore showing anything else differs.
std::vector<unsigned char> halvesPng(int w, int h) {
    // At width 8 the first rectangle covers columns 0 to 3 and the second 4 to 7, so the two
    // colours meet without a gap or an overlap.
    pkg::Canvas canvas(w, h);
    cairo_set_source_rgb(canvas.cr(), 1, 0, 0);
    cairo_rectangle(canvas.cr(), 0, 0, w / 2.0, h);
    cairo_fill(canvas.cr());
    cairo_set_source_rgb(canvas.cr(), 0, 0, 1);
    cairo_rectangle(canvas.cr(), w / 2.0, 0, w / 2.0, h);
    cairo_fill(canvas.cr());
    return canvas.encodePng();
}
// The JPEG counterpart of `pngBytes`; the pair lets a test put data of one format under a name of
// the other.
std::vector<unsigned char> jpegBytes(int w, int h) {
    return pkg::Canvas(w, h).encodeJpeg();
}

// Applies one of the zip edits to the archive file.
void damage(const fs::path& archive, void (*edit)(std::vector<unsigned char>&)) {
    // The edit works on the whole archive in memory, and the file is then replaced by the result.
    std::vector<unsigned char> bytes = pkg::readFile(archive);
    edit(bytes);
    pkg::writeFile(archive, bytes);
}

// Changes the size the archive states for its entry and leaves the stored data alone, so the two
// can be made to disagree in either direction.
void declareSize(const fs::path& archive, std::uint32_t size) {
    std::vector<unsigned char> bytes = pkg::readFile(archive);
    zipdamage::declareSize(bytes, size);
    pkg::writeFile(archive, bytes);
}

// Gives the size now stated, from which a test can work out a slightly wrong one.
std::uint32_t declaredSize(const fs::path& archive) {
    return zipdamage::declaredSize(pkg::readFile(archive));
}

// A package folder of its own with its own configuration and writable directory.
class GlSpriteArchive : public eng::test::GlTest {
  protected:
    // The order matters: the old paths are saved before they are replaced, and the folder exists
    // before the configuration is written into it.
    void SetUp() override {
        GlTest::SetUp();
        eng::FileUtils& files = eng::FileUtils::getInstance();
        // `FileUtils` is one shared object, so its paths would otherwise leak into the tests that
        // run later.
        mOldRoot = files.getPackageRoot();
        mOldWritable = files.getWritablePath();
        // The name of the running test keeps the folders of different tests apart; anything an
        // interrupted run left there is removed first.
        mDir = fs::path(::testing::TempDir()) /
               (std::string("sprite_archive_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mDir);
        fs::create_directories(mDir / "data");
        files.setPackageRoot(mDir.string());
        // The path ends in a slash, as in the cases that set another directory. "temp.bn" is
        // expected directly inside it.
        files.setWritablePath((mDir / "data").string() + "/");
        useConfiguredPassword(kPassword);
        // Starts the test with an empty cache, so that texture counts and key lookups see only
        // what the test itself loads.
        eng::TextureCache::getInstance().removeAllTextures();
    }
    // Undoes `SetUp`, and deletes the folder last, once no shared path points into it.
    void TearDown() override {
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setPackageRoot(mOldRoot);
        files.setWritablePath(mOldWritable);
        // Comes after the package root is put back, because the name is looked up there; before
        // that it would find the configuration of this test again.
        PackageConfig::load(files.fullPathForFilename("package.conf"));
        fs::remove_all(mDir);
    }

    // Writes the configuration anew and loads it at once, so the next archive read uses this
    // password. The archives already written keep theirs.
    void useConfiguredPassword(const std::string& password) {
        pkg::writeTextFile(mDir / "package.conf", "archive_password=" + password + "\n");
        ASSERT_TRUE(PackageConfig::load((mDir / "package.conf").string()));
    }
    // Writes an archive with a single entry into the package folder, replacing one of the same
    // name. It is encrypted with `kPassword` whatever password is configured at the time. The path
    // is returned so that the caller can damage the file.
    fs::path archive(const std::string& name, const std::string& entry,
                     const std::vector<unsigned char>& bytes) const {
        pkg::writeEncryptedArchive(mDir / name, entry, bytes, kPassword);
        return mDir / name;
    }
    // A read that succeeds should leave this false; a picture that cannot be decoded leaves it
    // true.
    bool tempFileExists() const { return fs::exists(mDir / "data" / "temp.bn"); }

    // Serves as the package root; the writable directory is its "data" subfolder.
    fs::path mDir;
    std::string mOldRoot;
    std::string mOldWritable;
};

// The entry name picks the decoder: a named format is forced, so data of the other format
// fails; a name naming neither leaves it to detection.
TEST_F(GlSpriteArchive, EntryNameChoosesTheFormat) {
    // `png` is the format of the data really stored, `reads` whether a sprite should come out of
    // it.
    struct Case {
        const char* entry;
        bool png;
        bool reads;
    };
    // "ITEM_3.PNG" shows that capitals count as well, and "photo.jpeg.bak" that the format need
    // not stand at the end of the name. "icon.gif" names neither format, so both kinds of data
    // read.
    const Case cases[] = {
        {"ITEM_3.PNG", true, true},      {"ITEM_3.PNG", false, false},
        {"photo.jpeg.bak", false, true}, {"photo.jpeg.bak", true, false},
        {"photo.JPG", false, true},      {"icon.gif", true, true},
        {"icon.gif", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entry << (c.png ? " holding PNG" : " holding JPEG"));
        // The same archive is rewritten for each case, so a read that reused the picture of the
        // case before would show up as a wrong result.
        archive("image.bn", c.entry, c.png ? pngBytes(6, 4) : jpegBytes(6, 4));
        eng::Sprite* sprite = SpriteUtility::initFromZipFile("image.bn", c.entry);
        EXPECT_EQ(sprite != nullptr, c.reads);
        if (sprite) {
            EXPECT_EQ(sprite->getContentSize(), eng::Size(6, 4));
        }
    }
}

// Reading the same archive twice must not share a texture, yet the cache holds only the newer one.
TEST_F(GlSpriteArchive, EachReadMakesAFreshTextureCachedUnderTheArchivePath) {
    archive("icon.bn", "icon.jpg", jpegBytes(30, 10));
    eng::Sprite* first = SpriteUtility::initFromZipFile("icon.bn", "icon.jpg");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(tempFileExists());
    // Keeps the first sprite, and with it the first texture, alive after the second read has taken
    // over the cache entry.
    eng::RefPtr<eng::Sprite> keptFirst = first;
    eng::Sprite* second = SpriteUtility::initFromZipFile("icon.bn", "icon.jpg");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->getTexture(), first->getTexture());
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    EXPECT_EQ(cache.textureForKey("icon.bn"), second->getTexture());
    EXPECT_EQ(cache.getTextureCount(), 1u);
    // Losing its place in the cache must not delete the GL texture that the first sprite still
    // draws with.
    EXPECT_NE(first->getTexture()->getName(), 0u);

    // 30 × 10 pixels in 3 columns and 1 row give tiles 10 wide, so the tile at index 2 starts at x
    // = 2 × 10 = 20.
    eng::Array* strip = SpriteUtility::initFromZipFile("icon.bn", "icon.jpg", 3, 1);
    ASSERT_EQ(strip->count(), 3u);
    EXPECT_EQ(strip->at<eng::Sprite>(2)->getTextureRect(), eng::Rect(20, 0, 10, 10));
    // The form that cuts tiles answers a missing archive with an empty array, where the
    // single-sprite form gives null.
    EXPECT_EQ(SpriteUtility::initFromZipFile("missing.bn", "icon.jpg", 3, 1)->count(), 0u);
}

// The decoded picture goes once its texture is made; a lost context reads the archive again and
// brings back the same pixels, with "temp.bn" gone again. A picture whose archive changed size
// meanwhile is not taken for it.
TEST_F(GlSpriteArchive, ALostContextReadsTheArchiveAgainForTheSamePixels) {
    archive("picture.bn", "picture.png", halvesPng(8, 8));
    // Taken before the read, so that pictures kept by other textures do not count against this
    // one.
    const std::size_t keptBefore = eng::Texture2D::keptSourceBytes();
    eng::RefPtr<eng::Sprite> sprite = SpriteUtility::initFromZipFile("picture.bn", "picture.png");
    ASSERT_NE(sprite, nullptr);
    // Frees what the read left in the autorelease pool before the kept bytes are counted; the
    // sprite survives because the `RefPtr` holds it.
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(eng::Texture2D::keptSourceBytes(), keptBefore) << "no decoded copy is kept";
    eng::Texture2D* texture = sprite->getTexture();
    texture->setAliasTexParameters();
    drawTexture(*texture, eng::Rect(0, 0, 80, 80));
    const auto before = frame();
    // The picture is drawn 80 wide, so its halves meet at x = 40: column 20 lies in the red half
    // and column 60 in the blue one.
    ASSERT_EQ(pixelAt(before, 20, 700), eng::Color4B(255, 0, 0, 255));
    ASSERT_EQ(pixelAt(before, 60, 700), eng::Color4B(0, 0, 255, 255));

    surface().loseContext();
    eng::test::GlTestEnvironment::restoreGraphics();
    // The frame is cleared first, so the comparison sees pixels drawn after the restore and
    // nothing left from before.
    glClear(GL_COLOR_BUFFER_BIT);
    drawTexture(*texture, eng::Rect(0, 0, 80, 80));
    EXPECT_TRUE(frame() == before) << "the picture reads back the same after the restore";
    EXPECT_FALSE(tempFileExists());

    // The same archive name now holds 4 × 8 pixels where the texture was made from 8 × 8, so the
    // reload has to refuse it.
    archive("picture.bn", "picture.png", pngBytes(4, 8));
    EXPECT_FALSE(texture->reload()) << "a picture of another size is not this texture's";
}

// The archive itself is sound, so its 64 bytes do reach "temp.bn"; only the decoding fails, and
// the file stays. The next good read replaces it and removes it again.
TEST_F(GlSpriteArchive, UndecodableImageLeavesTheTemporaryFile) {
    archive("broken.bn", "broken.png", std::vector<unsigned char>(64, 0x5a));
    EXPECT_EQ(SpriteUtility::initFromZipFile("broken.bn", "broken.png"), nullptr);
    EXPECT_TRUE(tempFileExists());
    archive("good.bn", "good.png", pngBytes(2, 2));
    EXPECT_NE(SpriteUtility::initFromZipFile("good.bn", "good.png"), nullptr);
    EXPECT_FALSE(tempFileExists());
}

// Whatever is wrong with the archive, the password or the name, the caller gets null and nothing
// is cached. Only some of the failures also raise the assertion.
TEST_F(GlSpriteArchive, DamagedOrMismatchedArchivesGiveNoSprite) {
    const std::vector<unsigned char> png = pngBytes(40, 30);
    const fs::path good = archive("good.bn", "item_3.png", png);
    // a wrong password passing the one-byte check is caught only by the CRC at the end
    const std::string passing = zipdamage::wrongPassword(good.string(), true);
    // The usual wrong password, already turned away by the check byte before any data is read.
    const std::string failing = zipdamage::wrongPassword(good.string(), false);
    ASSERT_FALSE(passing.empty());
    ASSERT_FALSE(failing.empty());

    struct Case {
        const char* name;
        const char* entry;
        // Gets the archive's path and its undamaged bytes; null leaves the archive as it is.
        void (*damage)(const fs::path&, const std::vector<unsigned char>&);
        const std::string* password; // null: the right one
        bool asserts;
    };
    // The assertion is expected only where the entry opens but its data turns out wrong: a CRC
    // that does not match, or fewer bytes than declared. A size of 0x7fffffff, about 2 GiB, is
    // refused without it.
    const Case cases[] = {
        {"missing archive", "item_3.png",
         [](const fs::path& p, const std::vector<unsigned char>&) { fs::remove(p); }, nullptr,
         false},
        {"empty archive file", "item_3.png",
         [](const fs::path& p, const std::vector<unsigned char>&) { pkg::writeFile(p, {}); },
         nullptr, false},
        {"missing entry", "item_4.png", nullptr, nullptr, false},
        {"entry name in other capitals", "ITEM_3.png", nullptr, nullptr, false},
        {"null entry name", nullptr, nullptr, nullptr, false},
        {"wrong password", "item_3.png", nullptr, &failing, false},
        {"truncated archive", "item_3.png",
         [](const fs::path& p, const std::vector<unsigned char>& b) {
             pkg::writeFile(p, std::vector<unsigned char>(b.begin(), b.begin() + b.size() / 2));
         },
         nullptr, false},
        {"entry data not matching its CRC", "item_3.png",
         [](const fs::path& p, const std::vector<unsigned char>&) {
             damage(p, zipdamage::breakCrc);
         },
         nullptr, true},
        {"declared size beyond 64 MiB", "item_3.png",
         [](const fs::path& p, const std::vector<unsigned char>&) { declareSize(p, 0x7fffffffu); },
         nullptr, false},
        {"declared size larger than the data", "item_3.png",
         [](const fs::path& p, const std::vector<unsigned char>&) {
             // Adding to the true size makes the data end 100 bytes before the declared size is
             // reached.
             declareSize(p, declaredSize(p) + 100);
         },
         nullptr, true},
    };
    // Read before the loop, because the cases damage or delete this one file and each must start
    // from a whole one.
    const std::vector<unsigned char> pristine = pkg::readFile(good);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pkg::writeFile(good, pristine);
        if (c.damage) {
            c.damage(good, pristine);
        }
        // Set for every case, so a wrong password does not carry over into the next one.
        useConfiguredPassword(c.password ? *c.password : kPassword);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(SpriteUtility::initFromZipFile("good.bn", c.entry), nullptr);
        const std::string said = ::testing::internal::GetCapturedStderr();
        // Compares in both directions: a missing assertion fails the case, and so does one that
        // was not expected.
        EXPECT_EQ(said.find(kAssertLine) != std::string::npos, c.asserts) << said;
        EXPECT_EQ(eng::TextureCache::getInstance().textureForKey("good.bn"), nullptr);
    }

    SCOPED_TRACE("wrong password passing the check byte");
    pkg::writeFile(good, pristine);
    useConfiguredPassword(passing);
    EXPECT_EQ(SpriteUtility::initFromZipFile("good.bn", "item_3.png"), nullptr);
    // The same file reads once the right password is back, so the null above came from the
    // password alone.
    useConfiguredPassword(kPassword);
    EXPECT_NE(SpriteUtility::initFromZipFile("good.bn", "item_3.png"), nullptr);
}

// Where "temp.bn" cannot be written the archive is read from memory: the picture shows, a
// damaged entry still raises the assertion, and no cut-short file is left behind.
TEST_F(GlSpriteArchive, UnwritableTemporaryFileReadsFromMemory) {
    struct Case {
        const char* name;
        std::string writable; // the writable directory, with its slash
        bool fullDisk;        // "temp.bn" in the data folder leads to a device that is full
    };
    const fs::path data = mDir / "data";
    // In the first two cases "temp.bn" cannot even be created. In the third it can be opened, but
    // on Linux writing to "/dev/full" fails for lack of space.
    const Case cases[] = {
        {"a missing folder", (mDir / "nowhere").string() + "/", false},
        {"a file for a folder", (mDir / "a-file").string() + "/", false},
        {"a full disk", data.string() + "/", true},
    };
    // An ordinary file of one byte, whose path the second case uses as if it were a folder.
    pkg::writeFile(mDir / "a-file", {1});
    const fs::path good = archive("good.bn", "item_3.png", pngBytes(40, 30));
    // Copied before the damage, so that "good.bn" stays readable.
    fs::copy_file(good, mDir / "broken.bn");
    damage(mDir / "broken.bn", zipdamage::breakCrc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case an empty data folder. `remove_all` deletes a symbolic link itself, not
        // the device it leads to.
        fs::remove_all(data);
        fs::create_directories(data);
        if (c.fullDisk) {
            fs::create_symlink("/dev/full", data / "temp.bn");
        }
        eng::FileUtils::getInstance().setWritablePath(c.writable);

        eng::Sprite* sprite = SpriteUtility::initFromZipFile("good.bn", "item_3.png");
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), eng::Size(40, 30));
        // `symlink_status` looks at the link itself; a plain `exists` would follow it to the
        // device.
        EXPECT_FALSE(fs::exists(fs::symlink_status(data / "temp.bn")));

        ::testing::internal::CaptureStderr();
        EXPECT_EQ(SpriteUtility::initFromZipFile("broken.bn", "item_3.png"), nullptr);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(kAssertLine), std::string::npos) << said;
    }
}

// Only the declared size is read: bytes the entry holds beyond it are left alone and raise
// no assertion.
TEST_F(GlSpriteArchive, BytesBeyondTheDeclaredSizeAreNotRead) {
    std::vector<unsigned char> padded = pngBytes(40, 30);
    // Taken before the padding is added: with a PNG of n bytes the entry holds n + 16 but declares
    // n.
    const auto pngSize = static_cast<std::uint32_t>(padded.size());
    padded.insert(padded.end(), 16, 0x5a);
    declareSize(archive("padded.bn", "item_3.png", padded), pngSize);

    ::testing::internal::CaptureStderr();
    eng::Sprite* sprite = SpriteUtility::initFromZipFile("padded.bn", "item_3.png");
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(40, 30));
    EXPECT_EQ(said.find(kAssertLine), std::string::npos) << said;
}

// Archives made by Info-ZIP's own zip (deflated, traditional encryption) read as well.
TEST_F(GlSpriteArchive, ReadsArchivesMadeByInfoZip) {
    pkg::writeFile(mDir / "photo.jpg", jpegBytes(24, 16));
    pkg::writeFile(mDir / "item.png", pngBytes(12, 8));
    // Runs inside the test's folder so that the entries get bare names without a path; the same
    // names are asked for below.
    const std::string command =
        "cd '" + mDir.string() + "' && zip -q -P " + kPassword + " both.bn photo.jpg item.png";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    // Two entries share this archive, so the entry name must select the picture; the different
    // sizes show which one came back.
    eng::Sprite* photo = SpriteUtility::initFromZipFile("both.bn", "photo.jpg");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getContentSize(), eng::Size(24, 16));
    eng::Sprite* item = SpriteUtility::initFromZipFile("both.bn", "item.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), eng::Size(12, 8));
    EXPECT_TRUE(item->getTexture()->hasPremultipliedAlpha());
}

// The packaged archives open with the password of the package's own configuration.
TEST_F(GlSpriteArchive, ReadsThePackagedArchives) {
    HO_SKIP_WITHOUT_PACKAGE("package.conf")
    const std::string packageDir = game_test_support::builtPackage("package.conf");
    // Replaces the folder that `SetUp` prepared, and the load after it replaces the test password;
    // `TearDown` puts the old root back.
    eng::FileUtils::getInstance().setPackageRoot(packageDir);
    PackageConfig::load(eng::FileUtils::getInstance().fullPathForFilename("package.conf"));
    EXPECT_TRUE(PackageConfig::isValidPassword(PackageConfig::archivePassword()));

    eng::Sprite* background =
        SpriteUtility::initFromZipFile("main_menu_background.bn", "main_menu_background.jpg");
    ASSERT_NE(background, nullptr);
    EXPECT_GT(background->getContentSize().width, 0);
    fs::path level;
    // Takes the first level folder found that has an icon. The order of a directory listing is
    // unspecified, so the checks below must hold for whichever level comes up.
    for (const auto& e : fs::directory_iterator(fs::path(packageDir) / "levels")) {
        if (fs::exists(e.path() / "icon.bn")) {
            level = e.path().filename();
            break;
        }
    }
    ASSERT_FALSE(level.empty());
    const std::string folder = "levels/" + level.string() + "/";
    eng::Array* icon =
        SpriteUtility::initFromZipFile((folder + "icon.bn").c_str(), "icon.jpg", 3, 1);
    ASSERT_EQ(icon->count(), 3u);
    EXPECT_NE(SpriteUtility::initFromZipFile((folder + "item_0.bn").c_str(), "item_0.png"),
              nullptr);
    EXPECT_NE(SpriteUtility::initFromZipFile((folder + "find_20.bn").c_str(), "find_20.png"),
              nullptr);
}

} // namespace
