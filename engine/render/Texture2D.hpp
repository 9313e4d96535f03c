#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/media/Image.hpp"

#include <GLES2/gl2.h>
#include <functional>
#include <string>
#include <vector>

namespace eng {

/// Filters and wrap modes of a texture, as GL enums.
struct TexParams {
    GLenum minFilter = GL_LINEAR;
    GLenum magFilter = GL_LINEAR;
    GLenum wrapS = GL_CLAMP_TO_EDGE;
    GLenum wrapT = GL_CLAMP_TO_EDGE;

    bool operator==(const TexParams& o) const {
        return minFilter == o.minFilter && magFilter == o.magFilter && wrapS == o.wrapS &&
               wrapT == o.wrapT;
    }
};

/// A 2D GL texture and where its pixels came from.
///
/// The texture owns its GL name and deletes it when destroyed. It remembers its source, so
/// that `reload` can upload it again after the context was lost:
/// - a file path (made by `initWithFile`): the file is decoded again;
/// - an image with a way to read it again (`initWithImage` and a `Reread`): only the way is
///   kept, and the image is made anew when needed;
/// - an image (`initWithImage` alone): the image is retained for as long as the texture lives;
/// - raw pixels (`initWithData`): a copy of the buffer is kept.
///
/// GL ES 2.0 allows no repeat on a texture whose sides are not powers of two: such a texture
/// always clamps to its edges, whatever wrap mode is asked. No mipmaps are made, so a
/// mipmapping minifying filter is applied as its base filter (NEAREST or LINEAR).
///
/// Every texture alive is known to the class, so that a restore reaches also those that no
/// cache holds any more (a cache key taken by a newer texture while sprites keep the older).
class Texture2D : public Ref {
  public:
    enum class PixelFormat { RGBA8888, RGB888 };
    /// When a texture made from a file, or from an image that can be read again, takes its
    /// storage: at once, or at its first draw, for a texture made before anything shows it (the
    /// image is made anew then, and nothing is held until that draw).
    enum class Upload { Now, WhenDrawn };

    /// Makes a texture's image again from where it came from (a package entry, say); null when
    /// it cannot any more. It must give the same pixels each time.
    using Reread = std::function<RefPtr<Image>()>;

    Texture2D();
    ~Texture2D() override;

    /// Runs `reload` on every texture alive that has a source: after the context was
    /// re-created. False when one of them could not be reloaded (each is still tried).
    static bool reloadAll();

    /// The pixel bytes of every texture alive that holds pixels: width × height × bytes per
    /// pixel, one copy each (what a driver holds of them comes on top).
    static std::size_t livePixelBytes();
    /// The bytes kept beside the textures alive only to upload them again: retained images
    /// (each counted once, however many textures share it) and pixel copies.
    static std::size_t keptSourceBytes();

    /// Uploads `width` × `height` pixels (rows from the top, tightly packed) and keeps a copy.
    /// `premultiplied` tells whether RGBA colours are already multiplied by alpha.
    bool initWithData(const void* pixels, PixelFormat format, int width, int height,
                      bool premultiplied);
    /// Uploads a decoded image and retains it as the source.
    bool initWithImage(Image* image);
    /// Uploads a decoded image and keeps only `reread` (non-empty) as the source: the image
    /// may go once uploaded, and a reload makes it again. With `Upload::WhenDrawn` it takes
    /// only the image's size and format: the texture starts as given back (`releaseStorage`).
    bool initWithImage(Image* image, Reread reread, Upload upload = Upload::Now);
    /// Decodes and uploads an image file (full path); only the path is kept. With
    /// `Upload::WhenDrawn` only the file's header is read: it is decoded at the first draw.
    bool initWithFile(const std::string& fullPath, Upload upload = Upload::Now);

    /// Uploads the source again into a new GL name in the current context and re-applies the
    /// texture parameters. False when the source cannot be read any more, or no longer gives
    /// an image of the texture's size and format.
    bool reload();

    /// Gives the GL storage back and keeps the source, for a texture that no frame draws for a
    /// while (sprites keep it, drawing nothing); `reload` brings the same pixels back. A restore
    /// after a lost context leaves such a texture as it is. False, giving nothing back, for a
    /// texture without a source.
    bool releaseStorage();
    /// Whether the storage was given back and not reloaded since.
    bool isStorageReleased() const { return mStorageReleased; }
    /// Makes sure the texture holds its storage before it is drawn: one that was given back is
    /// reloaded, after the draws queued so far are handed to GL (`glFlush`). True when it holds
    /// it. A reload that fails is not tried again until the storage is given back once more, so
    /// a source gone bad is not read in every frame.
    bool ensureStorage();

    /// Sets filters and wrap modes (see the class note on non-power-of-two sides).
    void setTexParameters(GLenum minFilter, GLenum magFilter, GLenum wrapS, GLenum wrapT);
    void setTexParameters(const TexParams& params);
    /// Linear minifying and magnifying filters; the wrap modes stay.
    void setAntiAliasTexParameters();
    /// Nearest minifying and magnifying filters; the wrap modes stay.
    void setAliasTexParameters();
    /// The parameters as applied to GL (after the non-power-of-two and mipmap rules).
    const TexParams& getTexParameters() const { return mParams; }

    /// The GL name; 0 before a successful init.
    GLuint getName() const { return mName; }
    int getPixelsWide() const { return mWidth; }
    int getPixelsHigh() const { return mHeight; }
    PixelFormat getPixelFormat() const { return mFormat; }
    /// Size in points: pixels divided by the engine's content scale factor.
    Size getContentSize() const;
    /// True when the colours are premultiplied by alpha (blend with ONE, ONE_MINUS_SRC_ALPHA).
    bool hasPremultipliedAlpha() const { return mPremultiplied; }
    /// Full path of a file-made texture, empty otherwise.
    const std::string& getSourcePath() const { return mSourcePath; }
    /// Whether both sides are powers of two.
    bool isPowerOfTwo() const;

  private:
    /// Takes the size and format of `image` and forgets the old source; false for an empty one.
    bool takeShape(const Image* image);
    bool takeShape(const Image::Shape& shape, bool premultiplied);
    bool hasSource() const;
    bool upload(const unsigned char* pixels);
    void applyParameters();
    void deleteName();

    GLuint mName = 0;
    unsigned int mGeneration = 0;
    int mWidth = 0;
    int mHeight = 0;
    PixelFormat mFormat = PixelFormat::RGBA8888;
    bool mPremultiplied = false;
    bool mStorageReleased = false;
    bool mReloadRefused = false;
    TexParams mRequested;
    TexParams mParams;
    std::string mSourcePath;
    RefPtr<Image> mSourceImage;
    Reread mReread;
    std::vector<unsigned char> mSourcePixels;
};

} // namespace eng
