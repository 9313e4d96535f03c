/*
 * Turns a string and its layout settings into a texture that the sprite shows. Creation and the
 * setters store their values and go through `render`, which rasterises in pixels, swaps the cached
 * texture and sizes the sprite in points. `mTextureKey` names the label's current cache entry and
 * is empty when it has none.
 */
#include "engine/scene/Label.hpp"

#include "engine/media/FontRasterizer.hpp"
#include "engine/media/Image.hpp"
#include "engine/render/ContentScale.hpp"
#include "engine/render/TextureCache.hpp"

#include <cstdio>

namespace eng {

Label* Label::create(const std::string& text, const std::string& fontPath, float fontSize) {
    return create(text, fontPath, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

Label* Label::create(const std::string& text, const std::string& fontPath, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = new Label();
    if (label->initWithString(text, fontPath, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    // Not autoreleased yet, so a failed label is deleted directly.
    delete label;
    return nullptr;
}

Label::~Label() {
    dropCachedTexture();
}

bool Label::initWithString(const std::string& text, const std::string& fontPath, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment,
                           TextVAlignment vAlignment) {
    if (!init() || fontSize <= 0.0f) {
        return false;
    }
    mText = text;
    mFontPath = fontPath;
    mFontSize = fontSize;
    mDimensions = dimensions;
    mHAlignment = hAlignment;
    mVAlignment = vAlignment;
    return render();
}

void Label::setString(const std::string& text) {
    if (text == mText) {
        return;
    }
    mText = text;
    render();
}

void Label::setDimensions(const Size& dimensions) {
    mDimensions = dimensions;
    render();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    mHAlignment = alignment;
    render();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    mVAlignment = alignment;
    render();
}

bool Label::render() {
    const float c = ContentScale::get();
    TextDefinition definition;
    definition.fontPath = mFontPath;
    // Points become pixels: at a scale of 2 a 12-point font is rasterised at 24, and a bitmap 100
    // pixels wide gives a width of 50 points below.
    definition.fontSize = mFontSize * c;
    definition.dimensions = mDimensions * c;
    definition.hAlignment = mHAlignment;
    definition.vAlignment = mVAlignment;
    TextBitmap bitmap;
    FontRasterizer& rasterizer = FontRasterizer::getInstance();
    if (!rasterizer.rasterize(mText, definition, bitmap, TextPixelFormat::Rgba8888)) {
        if (rasterizer.isLastErrorNew()) {
            std::fprintf(stderr, "cannot render a label in %s: %s\n", mFontPath.c_str(),
                         rasterizer.getLastError().c_str());
        }
        // Returning before the old texture is dropped leaves the previous picture and size in
        // place, though the fields already hold the new values.
        return false;
    }
    const Size size(bitmap.width / c, bitmap.height / c);
    dropCachedTexture();
    Texture2D* texture = nullptr;
    if (bitmap.width > 0 && bitmap.height > 0) {
        RefPtr<Image> image(eng::create<Image>());
        image->initWithRawData(bitmap.pixels.data(), bitmap.width, bitmap.height, true, true);
        // a key per rendering: the cache keeps the texture for reloading, not for sharing
        static unsigned long long renderings = 0;
        // The counter is shared by all labels and raised first, so keys run eng.label#1,
        // eng.label#2 and so on.
        mTextureKey = "eng.label#" + std::to_string(++renderings);
        texture = TextureCache::getInstance().addImage(image, mTextureKey);
    }
    setTexture(texture);
    setTextureRect(Rect(Point(), size));
    // A missing texture counts as failure only when the bitmap had pixels; an empty bitmap is a
    // valid result.
    return texture != nullptr || bitmap.width == 0 || bitmap.height == 0;
}

void Label::dropCachedTexture() {
    if (!mTextureKey.empty()) {
        TextureCache::getInstance().removeTextureForKey(mTextureKey);
        // Cleared so that a second call has nothing to remove.
        mTextureKey.clear();
    }
}

} // namespace eng
