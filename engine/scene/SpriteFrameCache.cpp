/*
 * Turns sprite sheets into frames that can be looked up by name. Loading resolves the path, parses
 * the sheet, obtains its texture and passes both to `addFrames`, which picks a reader by format
 * and stores one frame per entry. The parsed tree belongs to a local reader in each public method,
 * so it is gone once that method returns, and the frames keep only values taken from it. Removal
 * works on names or on reference counts and drops just the cache's own reference.
 */
#include "engine/scene/SpriteFrameCache.hpp"

#include "engine/platform/FileUtils.hpp"
#include "engine/platform/GeometryStrings.hpp"
#include "engine/platform/PlistValue.hpp"
#include "engine/platform/PropertyList.hpp"
#include "engine/render/TextureCache.hpp"

#include <cmath>
#include <cstdio>
#include <optional>

namespace eng {

namespace {

// The common result of both format readers, in the sheet's pixels; `addFrames` passes it on to the
// frame without converting it.
struct FrameValues {
    Rect rect;
    bool rotated = false;
    Point offset;
    Size originalSize;
};

// A missing key reads as 0, so a format 0 entry without offsets is simply centred.
double number(const PlistValue& dict, const char* key) {
    const PlistValue* value = dict.objectForKey(key);
    return value ? value->asReal() : 0.0;
}

std::string text(const PlistValue& dict, const char* key) {
    const PlistValue* value = dict.objectForKey(key);
    return value ? value->asString() : std::string();
}

// Does not fail, and leaves `rotated` false. The optional return type matches `readFormat12`, so
// that `addFrames` can choose between the two in one expression.
std::optional<FrameValues> readFormat0(const PlistValue& dict) {
    FrameValues values;
    values.rect =
        Rect(static_cast<float>(number(dict, "x")), static_cast<float>(number(dict, "y")),
             static_cast<float>(number(dict, "width")), static_cast<float>(number(dict, "height")));
    values.offset = Point(static_cast<float>(number(dict, "offsetX")),
                          static_cast<float>(number(dict, "offsetY")));
    // old sheets may write the original size with a sign
    values.originalSize = Size(std::fabs(static_cast<float>(number(dict, "originalWidth"))),
                               std::fabs(static_cast<float>(number(dict, "originalHeight"))));
    return values;
}

std::optional<FrameValues> readFormat12(const PlistValue& dict, bool withRotation) {
    const std::optional<Rect> rect = rectFromString(text(dict, "frame"));
    const std::optional<Point> offset = pointFromString(text(dict, "offset"));
    const std::optional<Size> sourceSize = sizeFromString(text(dict, "sourceSize"));
    // All three strings must parse; unlike in format 0, a missing one is not replaced by zeros.
    if (!rect || !offset || !sourceSize) {
        return std::nullopt;
    }
    if (dict.objectForKey("sourceColorRect") && !rectFromString(text(dict, "sourceColorRect"))) {
        return std::nullopt;
    }
    FrameValues values;
    values.rect = *rect;
    values.offset = *offset;
    values.originalSize = *sourceSize;
    // A "rotated" key in a format 1 sheet is ignored, and in format 2 a missing key means upright.
    const PlistValue* rotated = withRotation ? dict.objectForKey("rotated") : nullptr;
    values.rotated = rotated && rotated->asBool();
    return values;
}

// Keeps the final slash so that a file name can be appended: "art/ui.plist" gives "art/", and
// "ui.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder, not to an extension: "art.v2/ui" becomes
    // "art.v2/ui.png", while "art/ui.plist" becomes "art/ui.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return path + ".png";
    }
    return path.substr(0, dot) + ".png";
}

/// The root dictionary of the sheet, owned by `reader`; null when unreadable. The tree is
/// used in place: a sheet may be large.
const PlistValue* readSheet(const std::string& fullPath, PropertyList& reader) {
    if (!reader.parseFile(fullPath)) {
        std::fprintf(stderr, "cannot read the sprite sheet %s: %s\n", fullPath.c_str(),
                     reader.getError().c_str());
        return nullptr;
    }
    return reader.getRoot().isDictionary() ? &reader.getRoot() : nullptr;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    // never destroyed: frames hold textures whose GL names must not outlive the context
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return *instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D::Upload upload) {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(plist);
    // Must live until `addFrames` has returned, because `root` points into the tree it owns.
    PropertyList reader;
    const PlistValue* root = readSheet(fullPath, reader);
    if (!root) {
        return false;
    }
    std::string imagePath;
    if (const PlistValue* metadata = root->objectForKey("metadata")) {
        imagePath = text(*metadata, "textureFileName");
    }
    imagePath = imagePath.empty() ? withPngExtension(fullPath) : folderOf(fullPath) + imagePath;
    Texture2D* texture = TextureCache::getInstance().addImage(imagePath, upload);
    if (!texture) {
        std::fprintf(stderr, "cannot load the image %s of the sprite sheet %s\n", imagePath.c_str(),
                     fullPath.c_str());
        return false;
    }
    return addFrames(*root, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    PropertyList reader;
    const PlistValue* root = readSheet(FileUtils::getInstance().fullPathForFilename(plist), reader);
    return root && texture && addFrames(*root, texture);
}

bool SpriteFrameCache::addFrames(const PlistValue& root, Texture2D* texture) {
    const PlistValue* frames = root.objectForKey("frames");
    if (!frames || !frames->isDictionary()) {
        return false;
    }
    // Stays 0 when the sheet has no metadata or the metadata has no format.
    int64_t format = 0;
    if (const PlistValue* metadata = root.objectForKey("metadata")) {
        format =
            metadata->objectForKey("format") ? metadata->objectForKey("format")->asInteger() : 0;
    }
    if (format < 0 || format > 2) {
        std::fprintf(stderr, "sprite sheet format %lld is not supported: use 0, 1 or 2\n",
                     static_cast<long long>(format));
        return false;
    }
    for (std::size_t i = 0; i < frames->size(); ++i) {
        const std::string& name = frames->keyAt(i);
        const PlistValue& description = *frames->at(i);
        if (!description.isDictionary()) {
            return false;
        }
        // Tested before the entry is parsed, so a second sheet that reuses a name neither replaces
        // the frame nor has its values for that name checked.
        if (mFrames.count(name)) {
            continue;
        }
        const std::optional<FrameValues> values =
            format == 0 ? readFormat0(description) : readFormat12(description, format == 2);
        if (!values) {
            std::fprintf(stderr, "the sprite frame %s is malformed\n", name.c_str());
            return false;
        }
        mFrames.emplace(
            name, SpriteFrame::createWithTextureInPixels(texture, values->rect, values->rotated,
                                                         values->offset, values->originalSize));
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // Null is kept out because `removeUnusedSpriteFrames` dereferences the entries without a test.
    if (frame) {
        mFrames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    // Uses `find` because the index operator would insert an empty entry for an unknown name.
    const auto it = mFrames.find(name);
    return it == mFrames.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    PropertyList reader;
    // The sheet is read again because the cache does not record which sheet a frame came from.
    // Matching is by name alone, so a frame that another sheet or `addSpriteFrame` stored under
    // one of these names goes too.
    const PlistValue* root = readSheet(FileUtils::getInstance().fullPathForFilename(plist), reader);
    const PlistValue* frames = root ? root->objectForKey("frames") : nullptr;
    if (!frames) {
        return;
    }
    for (std::size_t i = 0; i < frames->size(); ++i) {
        mFrames.erase(frames->keyAt(i));
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    mFrames.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    mFrames.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = mFrames.begin(); it != mFrames.end();) {
        // A count of 1 is the cache's own reference. Sprites copy a frame's values and retain its
        // texture, not the frame, so a frame on show may be removed here without changing the
        // sprite. `erase` returns the next entry, which is why the loop header does not advance.
        it = it->second->getReferenceCount() == 1 ? mFrames.erase(it) : std::next(it);
    }
}

} // namespace eng
