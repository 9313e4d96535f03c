/*
 * Turns pixels from a file, an image, a callback or a raw buffer into a GL texture, and can do so
 * again from the same source. The init methods record the shape and the source, and either upload
 * at once or leave the storage released until ensureStorage asks for it. Every reload ends in
 * upload, which makes a name if the current context has none and then applies the parameters. The
 * context generation stored beside the name tells whether that name may still be used or deleted.
 */
#include "engine/render/Texture2D.hpp"

#include "engine/render/ContentScale.hpp"
#include "engine/render/GLCheck.hpp"
#include "engine/render/GLStateCache.hpp"

#include <cstdio>
#include <cstring>
#include <set>

namespace eng {

namespace {

bool isPowerOfTwoSide(int n) {
    // A power of two has a single bit set, which n - 1 clears: 64 & 63 is 0, but 96 & 95 is 64.
    // Zero would pass the bit test, hence n > 0.
    return n > 0 && (n & (n - 1)) == 0;
}

std::size_t bytesPerPixel(Texture2D::PixelFormat format) {
    return format == Texture2D::PixelFormat::RGBA8888 ? 4 : 3;
}

GLenum baseFilter(GLenum filter) {
    switch (filter) {
    // With no mipmap levels uploaded, a mipmapping filter would make the texture incomplete, and
    // GL ES samples an incomplete texture as black.
    case GL_NEAREST_MIPMAP_NEAREST:
    case GL_NEAREST_MIPMAP_LINEAR:
        return GL_NEAREST;
    case GL_LINEAR_MIPMAP_NEAREST:
    case GL_LINEAR_MIPMAP_LINEAR:
        return GL_LINEAR;
    default:
        return filter;
    }
}

// never destroyed: textures held by other process-wide objects die after static destructors
std::set<Texture2D*>& liveTextures() {
    static auto* textures = new std::set<Texture2D*>();
    return *textures;
}

} // namespace

Texture2D::Texture2D() {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    deleteName();
}

bool Texture2D::reloadAll() {
    bool allReloaded = true;
    for (Texture2D* texture : liveTextures()) {
        // A texture whose storage was given back is passed over, as ensureStorage reloads it when
        // it is next drawn. One without a source is no failure either: there is nothing to upload.
        if (texture->hasSource() && !texture->mStorageReleased && !texture->reload()) {
            std::fprintf(stderr, "cannot reload the %dx%d texture %s\n", texture->mWidth,
                         texture->mHeight, texture->mSourcePath.c_str());
            allReloaded = false;
        }
    }
    return allReloaded;
}

std::size_t Texture2D::livePixelBytes() {
    std::size_t bytes = 0;
    for (const Texture2D* texture : liveTextures()) {
        if (texture->mName != 0) {
            // The cast comes first so that the whole product is worked out in size_t. A 256 × 256
            // RGB texture counts 196608 bytes.
            bytes += static_cast<std::size_t>(texture->mWidth) * texture->mHeight *
                     bytesPerPixel(texture->mFormat);
        }
    }
    return bytes;
}

std::size_t Texture2D::keptSourceBytes() {
    std::set<const Image*> images;
    std::size_t bytes = 0;
    for (const Texture2D* texture : liveTextures()) {
        bytes += texture->mSourcePixels.size();
        const Image* image = texture->mSourceImage.get();
        // The second member is true only for an image not met before, so a 4000-byte image shared
        // by three textures adds 4000, not 12000.
        if (image && images.insert(image).second) {
            bytes += image->getDataLength();
        }
    }
    return bytes;
}

bool Texture2D::takeShape(const Image* image) {
    if (!image) {
        return false;
    }
    // RGBA images are premultiplied when decoded, but not always when made from raw pixels
    return takeShape({image->getWidth(), image->getHeight(), image->hasAlpha()},
                     image->isPremultipliedAlpha());
}

bool Texture2D::takeShape(const Image::Shape& shape, bool premultiplied) {
    // Tested before anything is changed, so a refused shape leaves the old size and source in
    // place.
    if (shape.width <= 0 || shape.height <= 0) {
        return false;
    }
    mFormat = shape.hasAlpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    mWidth = shape.width;
    mHeight = shape.height;
    mPremultiplied = shape.hasAlpha && premultiplied;
    // All four sources are dropped, because reload uses the first one it finds and an old path
    // would win over a new image. Callers therefore set their own source after this call.
    mSourceImage = nullptr;
    mReread = nullptr;
    mSourcePixels.clear();
    mSourcePath.clear();
    return true;
}

bool Texture2D::hasSource() const {
    return !mSourcePath.empty() || mSourceImage || mReread || !mSourcePixels.empty();
}

void Texture2D::deleteName() {
    GLStateCache& cache = GLStateCache::getInstance();
    // a name from an earlier context may already be reused by another texture
    if (mName != 0 && mGeneration == cache.getContextGeneration()) {
        cache.deleteTexture(mName);
    }
    // Cleared even when nothing was deleted, so that the next upload generates a new name.
    mName = 0;
}

bool Texture2D::initWithData(const void* pixels, PixelFormat format, int width, int height,
                             bool premultiplied) {
    if (!pixels || width <= 0 || height <= 0) {
        return false;
    }
    mFormat = format;
    mWidth = width;
    mHeight = height;
    mPremultiplied = format == PixelFormat::RGBA8888 && premultiplied;
    const std::size_t length = static_cast<std::size_t>(width) * height * bytesPerPixel(format);
    mSourcePixels.assign(static_cast<const unsigned char*>(pixels),
                         static_cast<const unsigned char*>(pixels) + length);
    mSourceImage = nullptr;
    mReread = nullptr;
    mSourcePath.clear();
    return upload(mSourcePixels.data());
}

bool Texture2D::initWithImage(Image* image) {
    if (!takeShape(image)) {
        return false;
    }
    mSourceImage = image;
    return upload(image->getData());
}

bool Texture2D::initWithImage(Image* image, Reread reread, Upload upload) {
    // The callback is tested first, since takeShape would already have dropped the old source.
    if (!reread || !takeShape(image)) {
        return false;
    }
    // the decoded pixels would double the memory of the texture until the context is lost
    mReread = std::move(reread);
    if (upload == Upload::WhenDrawn) {
        // This refuses a texture without a source, so mReread has to be set by now.
        return releaseStorage();
    }
    // The parameter named upload hides the method, hence the explicit this.
    return this->upload(image->getData());
}

bool Texture2D::initWithFile(const std::string& fullPath, Upload upload) {
    if (upload == Upload::WhenDrawn) {
        // a decoded file's RGBA is premultiplied
        const std::optional<Image::Shape> shape = Image::readShape(fullPath);
        if (!shape || !takeShape(*shape, true)) {
            return false;
        }
        // Set after takeShape, which clears the path, and before releaseStorage, which needs a
        // source.
        mSourcePath = fullPath;
        return releaseStorage();
    }
    Image image;
    if (!image.initWithImageFile(fullPath) || !initWithImage(&image)) {
        return false;
    }
    // only the path is kept: the decoded pixels would double the memory of every texture
    mSourceImage = nullptr;
    mSourcePath = fullPath;
    return true;
}

bool Texture2D::reload() {
    if (!mSourcePath.empty()) {
        Image image;
        // The stored size and format describe the buffer to GL, so they must fit the new pixels. A
        // file that went from 128 × 128 to 256 × 256 is refused.
        if (!image.initWithImageFile(mSourcePath) || image.getWidth() != mWidth ||
            image.getHeight() != mHeight ||
            image.hasAlpha() != (mFormat == PixelFormat::RGBA8888)) {
            return false;
        }
        return upload(image.getData());
    }
    if (mSourceImage) {
        return upload(mSourceImage->getData());
    }
    if (mReread) {
        // The RefPtr holds the image until glTexImage2D has copied its pixels. A null image counts
        // as RGB888 for the moment and is refused by the test below.
        RefPtr<Image> image = mReread();
        const PixelFormat format =
            image && image->hasAlpha() ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
        if (!image || image->getWidth() != mWidth || image->getHeight() != mHeight ||
            format != mFormat) {
            return false;
        }
        return upload(image->getData());
    }
    if (!mSourcePixels.empty()) {
        return upload(mSourcePixels.data());
    }
    return false;
}

bool Texture2D::releaseStorage() {
    if (!hasSource()) {
        return false;
    }
    deleteName();
    mStorageReleased = true;
    // Giving the storage back earns the source one new attempt in ensureStorage.
    mReloadRefused = false;
    return true;
}

bool Texture2D::ensureStorage() {
    if (!mStorageReleased) {
        return true;
    }
    // Reached on each draw after a failed reload; returning here spares the source another read
    // and the queue another flush.
    if (mReloadRefused) {
        return false;
    }
    // called while a frame is drawn: uploaded with the frame's draws still queued, pictures left
    // the driver megabytes more heap for the rest of the run, so the queued draws go first
    ENG_GL(glFlush());
    mReloadRefused = !reload();
    return !mReloadRefused;
}

bool Texture2D::upload(const unsigned char* pixels) {
    GLStateCache& cache = GLStateCache::getInstance();
    // A name from an earlier context is forgotten, not deleted, because the same number may now
    // belong to another texture. A name of the current context is kept and its pixels are
    // replaced.
    if (mName == 0 || mGeneration != cache.getContextGeneration()) {
        mName = 0;
        ENG_GL(glGenTextures(1, &mName));
        mGeneration = cache.getContextGeneration();
    }
    if (mName == 0) {
        return false;
    }
    cache.bindTexture2D(mName);
    // rows of RGB pixels are not 4-byte aligned in general
    ENG_GL(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    // GL ES 2.0 wants the internal format and the pixel format to be the same, so one value serves
    // for both.
    const GLenum format = mFormat == PixelFormat::RGBA8888 ? GL_RGBA : GL_RGB;
    glTexImage2D(GL_TEXTURE_2D, 0, format, mWidth, mHeight, 0, format, GL_UNSIGNED_BYTE, pixels);
    // checked in every build: an upload can fail for want of memory
    const bool uploaded = checkGLError("glTexImage2D", __FILE__, __LINE__) == GL_NO_ERROR;
    // Only a successful upload ends the released state; after a failed one ensureStorage still
    // reports the texture as not drawable.
    mStorageReleased = mStorageReleased && !uploaded;
    applyParameters();
    return uploaded;
}

bool Texture2D::isPowerOfTwo() const {
    return isPowerOfTwoSide(mWidth) && isPowerOfTwoSide(mHeight);
}

void Texture2D::setTexParameters(GLenum minFilter, GLenum magFilter, GLenum wrapS, GLenum wrapT) {
    // The request is kept as asked, apart from what is applied. Without a name it just waits here,
    // and the first upload applies it.
    mRequested = {minFilter, magFilter, wrapS, wrapT};
    if (mName != 0) {
        GLStateCache::getInstance().bindTexture2D(mName);
        applyParameters();
    }
}

void Texture2D::setTexParameters(const TexParams& params) {
    setTexParameters(params.minFilter, params.magFilter, params.wrapS, params.wrapT);
}

void Texture2D::setAntiAliasTexParameters() {
    // The wrap modes come from the request and not from mParams, where a clamp forced by the sides
    // would have replaced the repeat that was asked for.
    setTexParameters(GL_LINEAR, GL_LINEAR, mRequested.wrapS, mRequested.wrapT);
}

void Texture2D::setAliasTexParameters() {
    setTexParameters(GL_NEAREST, GL_NEAREST, mRequested.wrapS, mRequested.wrapT);
}

void Texture2D::applyParameters() {
    // worked out on every upload: the sides decide whether repeat is allowed
    mParams.minFilter = baseFilter(mRequested.minFilter);
    mParams.magFilter = mRequested.magFilter;
    const bool canRepeat = isPowerOfTwo();
    // One odd side is enough to clamp both directions: a 100 × 64 texture asked to repeat clamps
    // in S and in T. The calls below act on the bound texture, so callers bind this one first.
    mParams.wrapS = canRepeat ? mRequested.wrapS : GL_CLAMP_TO_EDGE;
    mParams.wrapT = canRepeat ? mRequested.wrapT : GL_CLAMP_TO_EDGE;
    ENG_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                           static_cast<GLint>(mParams.minFilter)));
    ENG_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                           static_cast<GLint>(mParams.magFilter)));
    ENG_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(mParams.wrapS)));
    ENG_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(mParams.wrapT)));
}

Size Texture2D::getContentSize() const {
    const float scale = ContentScale::get();
    // 200 pixels at a scale of 2 are 100 points.
    return {mWidth / scale, mHeight / scale};
}

} // namespace eng
