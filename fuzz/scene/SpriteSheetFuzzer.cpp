// libFuzzer entry: any bytes as a sprite sheet's description, read into the frame cache on
// a texture of its own (no image is decoded and no GL call made): the sheet is taken or
// refused, and every frame taken has finite geometry.
#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/PropertyList.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scene/SpriteFrameCache.hpp"
#include "fuzz/support/FuzzFiles.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool finite(const eng::Rect& r) {
    return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) &&
           std::isfinite(r.size.height);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzfiles::write("sheet.plist", data, size);
    eng::RefPtr<eng::Texture2D> texture(new eng::Texture2D());
    texture->release(); // the pointer holds the one reference
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(path, texture.get());
    eng::PropertyList reader;
    const eng::PlistValue* frames =
        reader.parse(reinterpret_cast<const char*>(data), size) && reader.getRoot().isDictionary()
            ? reader.getRoot().objectForKey("frames")
            : nullptr;
    for (std::size_t i = 0; frames && frames->isDictionary() && i < frames->size(); ++i) {
        const eng::SpriteFrame* frame = cache.spriteFrameByName(frames->keyAt(i));
        if (frame &&
            !(finite(frame->getRectInPixels()) &&
              finite(eng::Rect(frame->getOffsetInPixels(), frame->getOriginalSizeInPixels())))) {
            std::abort();
        }
    }
    cache.removeSpriteFrames();
    // what a frame would drain: the frames made on the way wait in the pool
    eng::AutoreleasePool::shared().drain();
    return 0;
}
