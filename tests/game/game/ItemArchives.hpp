#pragma once

#include "Classes/utils/PackageConfig.hpp"
#include "common/Canvas.hpp"
#include "common/Output.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/support/TempDir.hpp"

#include <cairo.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace find_test {

// letters and digits only, 32 of them, as the package configuration wants
constexpr const char* kPassword = "Find-list-test-password-01234567";

/// A package root of its own on a real surface: a configuration with the archive password,
/// a writable directory, and helpers writing item archives and the list background the way
/// the packager does. The content scale factor is 1 unless a test changes it.
class GlItemArchives : public eng::test::GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        eng::FileUtils& files = eng::FileUtils::getInstance();
        mOldRoot = files.getPackageRoot();
        mOldWritable = files.getWritablePath();
        mDir = std::make_unique<TempDir>();
        files.setPackageRoot(mDir->path());
        files.setWritablePath(mDir->path());
        pkg::writeTextFile(mDir->file("package.conf"),
                           std::string("archive_password=") + kPassword + "\n");
        ASSERT_TRUE(PackageConfig::load(mDir->file("package.conf")));
        eng::TextureCache::getInstance().removeAllTextures();
    }
    void TearDown() override {
        eng::Director::getInstance()->setContentScaleFactor(1.0f);
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setPackageRoot(mOldRoot);
        files.setWritablePath(mOldWritable);
        PackageConfig::load(files.fullPathForFilename("package.conf"));
        mDir.reset();
    }

    /// A PNG of w × h pixels filled with one colour (0..1 channels).
    static std::vector<unsigned char> png(int w, int h, double r = 1, double g = 0, double b = 0) {
        pkg::Canvas canvas(w, h);
        cairo_set_source_rgba(canvas.cr(), r, g, b, 1);
        cairo_paint(canvas.cr());
        return canvas.encodePng();
    }
    /// Writes the password archive `name` holding `entry`.
    void archive(const std::string& name, const std::string& entry,
                 const std::vector<unsigned char>& bytes) const {
        pkg::writeEncryptedArchive(mDir->file(name), entry, bytes, kPassword);
    }
    /// Writes "find_background.png": a 2 × 1 strip, tile 0 blue, tile 1 green, each `tile`
    /// pixels square.
    void listBackground(int tile = 20) const {
        pkg::Canvas canvas(tile * 2, tile);
        cairo_set_source_rgba(canvas.cr(), 0, 0, 1, 1);
        cairo_rectangle(canvas.cr(), 0, 0, tile, tile);
        cairo_fill(canvas.cr());
        cairo_set_source_rgba(canvas.cr(), 0, 1, 0, 1);
        cairo_rectangle(canvas.cr(), tile, 0, tile, tile);
        cairo_fill(canvas.cr());
        pkg::writeFile(mDir->file("find_background.png"), canvas.encodePng());
    }

    std::unique_ptr<TempDir> mDir;
    std::string mOldRoot;
    std::string mOldWritable;
};

} // namespace find_test
